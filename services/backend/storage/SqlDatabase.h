#pragma once

#include "services/backend/storage/SqlValue.h"
#include "services/backend/storage/TransactionMode.h"

#include <functional>
#include <memory>
#include <span>

namespace Tessik::Backend
{

enum class SqlDialect
{
    Sqlite,
    Postgres
};

// One open transaction on a connection borrowed from the pool; destroying it uncommitted rolls back.
class SqlTransaction
{
public:
    virtual ~SqlTransaction() = default;

    // Parameters are numbered $1, $2, ... in the statement text, in order of first use.
    virtual std::vector<SqlRow> Query(SqlStatement _statement, std::span<const SqlValue> _parameters) = 0;
    // One-off statements without parameters (schema changes); not cached.
    virtual void Execute(const std::string& _sql) = 0;
    virtual void Commit() = 0;
};

// A driver: hands out transactions; SqlStorage speaks to both engines through this.
class SqlDatabase
{
public:
    virtual ~SqlDatabase() = default;

    virtual SqlDialect Dialect() const = 0;
    virtual std::unique_ptr<SqlTransaction> Begin(TransactionMode _mode) = 0;

    // Runs _work in a write transaction, which _work commits; returns once the commit is done (an
    // engine may commit several callers' work at once). Throws what _work throws, its work undone.
    virtual void Write(const std::function<void(SqlTransaction&)>& _work)
    {
        auto transaction = Begin(TransactionMode::Write);
        _work(*transaction);
    }
};

} // namespace Tessik::Backend
