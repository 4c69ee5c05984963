#pragma once

#include "services/backend/storage/StorageTransaction.h"
#include "services/backend/storage/TransactionMode.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Tessik::Backend
{

// The backend's storage: SQLite for one machine, PostgreSQL for a shared deployment.
class Storage
{
public:
    virtual ~Storage() = default;
    virtual std::unique_ptr<StorageTransaction> Begin(TransactionMode _mode) = 0;
    using WriteWork = std::function<void(StorageTransaction&)>;
    using WriteDone = std::function<void(std::exception_ptr)>;
    // Runs _work in a write transaction and commits it, then calls _done with what _work threw (its
    // work undone) or with null: once the commit is in the file, on this thread or on the engine's
    // writer thread, so a caller need not wait. The engine may commit concurrent callers' work
    // together, and may run _work more than once: every run but the last is undone, so each run must
    // start afresh.
    virtual void WriteAsync(WriteWork _work, WriteDone _done) = 0;
    // The same, returning once committed; throws what _work threw.
    void Write(WriteWork _work);

    using FoundWork = std::function<void(PlayerRecord, StorageTransaction&)>;
    using SignInDone = std::function<void(std::exception_ptr _failure, bool _found)>;
    // A sign-in with a login that may have a player: if it has one, _found gets the player as it was
    // (its previous last sign-in) and a read transaction for what the answer needs, the player's last
    // sign-in becomes _now and the session _ticketKey opens until _expires; _done is then called as
    // WriteAsync's, _found true. Without a player, nothing changes and _done gets _found false. Any
    // failure, _found's too, goes to _done. The engines do it their cheapest way: PostgreSQL in one
    // autocommitted statement (_found runs after it), SQLite as a read on a reader and a write on
    // its writer thread.
    virtual void StartSessionByLogin(const std::string& _titleId, LoginKind _kind,
                                     const std::string& _loginKey, const std::string& _ticketKey,
                                     TimeMs _expires, TimeMs _now, const FoundWork& _found,
                                     SignInDone _done) = 0;

    // "sqlite:FILE" or a PostgreSQL URI ("postgres://..." / "postgresql://..."); migrates the schema.
    // Defined in tessik_backend_storage_postgres, which brings libpq: a program that only keeps a
    // SQLite file (the game) calls OpenSqlite and starts without loading it.
    static std::unique_ptr<Storage> Open(const std::string& _location);
    static std::unique_ptr<Storage> OpenSqlite(const std::filesystem::path& _file);
};

} // namespace Tessik::Backend
