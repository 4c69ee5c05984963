#pragma once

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

    std::unique_ptr<StorageTransaction> Begin(TransactionMode _mode) override;
    void WriteAsync(WriteWork _work, WriteDone _done) override;
    void StartSessionByLogin(const std::string& _titleId, LoginKind _kind, const std::string& _loginKey,
                             const std::string& _ticketHash, TimeMs _expires, TimeMs _now,
                             const FoundWork& _found, SignInDone _done) override;

private:
    std::unique_ptr<SqlDatabase> database;
};

} // namespace Tessik::Backend
