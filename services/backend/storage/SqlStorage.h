#pragma once

#include "services/backend/storage/GroupedCalls.h"
#include "services/backend/storage/SqlDatabase.h"
#include "services/backend/storage/Storage.h"

namespace Tessik::Backend
{

// The storage operations written once in SQL that both engines accept, over either driver.
class SqlStorage final : public Storage
{
public:
    // Migrates the schema before returning.
    explicit SqlStorage(std::unique_ptr<SqlDatabase> _database);
    ~SqlStorage() override;

    std::unique_ptr<StorageTransaction> Begin(TransactionMode _mode) override;
    void WriteAsync(WriteWork _work, WriteDone _done) override;
    void StartSessionByLogin(const std::string& _titleId, LoginKind _kind, const std::string& _loginKey,
                             const std::string& _ticketKey, TimeMs _expires, TimeMs _now,
                             const FoundWork& _found, SignInDone _done) override;

private:
    struct SignInCall;
    // Sign-in groups on PostgreSQL: at most two at once, the second only once 8 sign-ins wait (one
    // sign-in alone costs the server about four times what it costs in a group of 16), at most 64
    // in one.
    static constexpr int signInGroupsRunning = 2;
    static constexpr std::size_t minSignInGroupBeside = 8;
    static constexpr std::size_t maxSignInGroup = 64;

    void SignInAll(std::span<SignInCall* const> _calls);

    std::unique_ptr<SqlDatabase> database;
    std::unique_ptr<GroupedCalls<SignInCall>> signIns;
};

} // namespace Tessik::Backend
