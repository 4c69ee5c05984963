#pragma once

#include "services/backend/storage/StorageTransaction.h"
#include "services/backend/storage/TransactionMode.h"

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

    // "sqlite:FILE" or a PostgreSQL URI ("postgres://..." / "postgresql://..."); migrates the schema.
    static std::unique_ptr<Storage> Open(const std::string& _location);
};

} // namespace Tessik::Backend
