#pragma once

#include "services/backend/storage/SqlValue.h"
#include "services/backend/storage/TransactionMode.h"

#include <exception>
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
    // One statement committed on its own. This default wraps it in a write transaction; an engine
    // may send it alone, saving the round trips of BEGIN and COMMIT.
    virtual std::vector<SqlRow> Autocommit(SqlStatement _statement, std::span<const SqlValue> _parameters)
    {
        auto transaction = Begin(TransactionMode::Write);
        auto rows = transaction->Query(_statement, _parameters);
        transaction->Commit();
        return rows;
    }

    // Runs _work in a write transaction, which _work commits, then calls _done with what _work
    // threw (its work undone) or null. This default does it all on the calling thread; an engine may
    // instead commit several callers' work at once on a thread of its own, running _work again when
    // the first run was undone with the others'.
    virtual void WriteAsync(std::function<void(SqlTransaction&)> _work,
                            std::function<void(std::exception_ptr)> _done)
    {
        std::exception_ptr failure;
        try
        {
            auto transaction = Begin(TransactionMode::Write);
            _work(*transaction);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        _done(failure);
    }
};

} // namespace Tessik::Backend
