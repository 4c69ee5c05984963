#pragma once

#include "services/backend/storage/ConnectionPool.h"
#include "services/backend/storage/SqlDatabase.h"

#include <string>

namespace Tessik::Backend
{

// PostgreSQL through libpqxx with a pool of connections, each preparing statements on first use.
class PostgresDatabase final : public SqlDatabase
{
public:
    struct Connection;

    explicit PostgresDatabase(std::string _uri);
    ~PostgresDatabase() override;

    SqlDialect Dialect() const override { return SqlDialect::Postgres; }
    std::unique_ptr<SqlTransaction> Begin(TransactionMode _mode) override;
    std::vector<SqlRow> Autocommit(SqlStatement _statement, std::span<const SqlValue> _parameters) override;

    void Return(std::unique_ptr<Connection> _connection);

private:
    std::unique_ptr<Connection> Open() const;

    std::string uri;
    ConnectionPool<Connection> pool;
};

} // namespace Tessik::Backend
