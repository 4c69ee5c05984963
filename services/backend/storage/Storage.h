#pragma once

#include "services/backend/storage/StorageTransaction.h"
#include "services/backend/storage/TransactionMode.h"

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
    // Runs _work in a write transaction and commits it; returns once it is committed. The engine
    // may commit concurrent callers' work together. Throws what _work throws, its work undone.
    virtual void Write(const std::function<void(StorageTransaction&)>& _work) = 0;

    // "sqlite:FILE" or a PostgreSQL URI ("postgres://..." / "postgresql://..."); migrates the schema.
    // Defined in tessik_backend_storage_postgres, which brings libpq: a program that only keeps a
    // SQLite file (the game) calls OpenSqlite and starts without loading it.
    static std::unique_ptr<Storage> Open(const std::string& _location);
    static std::unique_ptr<Storage> OpenSqlite(const std::filesystem::path& _file);
};

} // namespace Tessik::Backend
