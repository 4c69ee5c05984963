#include "services/backend/storage/PostgresDatabase.h"

#include "services/backend/storage/StorageError.h"

#include <optional>
#include <pqxx/pqxx>
#include <unordered_map>

namespace Tessik::Backend
{
namespace
{

constexpr pqxx::oid int2Type = 21;
constexpr pqxx::oid int4Type = 23;
constexpr pqxx::oid int8Type = 20;

// libpqxx reports failures by exception type; this maps them onto the storage's own errors.
template <typename Action> auto Guarded(Action&& _action)
{
    // unique_violation derives from failure, so it must be caught first or conflicts would surface
    // as plain StorageErrors. Exceptions outside the failure family pass through unchanged.
    try
    {
        return _action();
    }
    catch (const pqxx::unique_violation& error)
    {
        throw StorageConflict(std::string("postgres: ") + error.what());
    }
    catch (const pqxx::failure& error)
    {
        throw StorageError(std::string("postgres: ") + error.what());
    }
}

} // namespace

struct PostgresDatabase::Connection
{
    explicit Connection(const std::string& _uri) : connection(_uri)
    {
        // Every statement here finds its rows by key, which a plan made once does as well as any.
        // PostgreSQL's default plans each execution anew for a while, and for ever where a plan made
        // once looks dearer (the sign-ins' arrays, whose length it cannot know): the planning cost
        // more than the sign-ins' execution.
        pqxx::nontransaction(connection).exec("SET plan_cache_mode = force_generic_plan");
    }

    pqxx::connection connection;
    // Keyed by the address of the text, not its characters, so a statement's text must stay at a
    // fixed address for as long as the connection lives, as string literals do.
    std::unordered_map<const char*, std::string> preparedNames;
};

namespace
{

class PostgresTransaction final : public SqlTransaction
{
public:
    PostgresTransaction(PostgresDatabase& _database,
                        std::unique_ptr<PostgresDatabase::Connection> _connection, TransactionMode _mode)
        : database(_database), connection(std::move(_connection))
    {
        // Reads run as plain statements: under READ COMMITTED each statement takes its own snapshot
        // even inside a transaction, so BEGIN and COMMIT would only add two round trips.
        Guarded(
            [&]
            {
                if (_mode == TransactionMode::Read)
                    work = std::make_unique<pqxx::nontransaction>(connection->connection);
                else
                    work = std::make_unique<pqxx::work>(connection->connection);
                return 0;
            });
    }

    ~PostgresTransaction() override
    {
        // The work refers to the connection, so it must end, rolling back if uncommitted, before
        // the connection can go to another transaction.
        work.reset();
        // A connection that broke mid-transaction is dropped instead of pooled.
        if (connection->connection.is_open())
            database.Return(std::move(connection));
    }

    std::vector<SqlRow> Query(SqlStatement _statement, std::span<const SqlValue> _parameters) override
    {
        return Guarded(
            [&]
            {
                const std::string& name = Prepare(_statement.text);
                std::vector<std::string> texts;
                texts.reserve(_parameters.size());
                std::vector<const char*> values;
                values.reserve(_parameters.size());
                for (const SqlValue& parameter : _parameters)
                    texts.push_back(AsText(parameter));
                // Pointers are taken only once texts is complete, since a growing vector could
                // move its strings. A null pointer sends SQL NULL; texts still holds an entry for
                // it, so index k matches in both.
                for (std::size_t k = 0; k < _parameters.size(); ++k)
                    values.push_back(IsNull(_parameters[k]) ? nullptr : texts[k].c_str());
                const pqxx::result result =
                    work->exec_prepared(name, pqxx::prepare::make_dynamic_params(values));
                std::vector<SqlRow> rows;
                rows.reserve(result.size());
                for (const auto& resultRow : result)
                {
                    SqlRow& row = rows.emplace_back();
                    for (const auto& field : resultRow)
                    {
                        if (field.is_null())
                            row.emplace_back(std::monostate{});
                        else if (const auto type = field.type();
                                 type == int8Type || type == int4Type || type == int2Type)
                            row.emplace_back(field.as<std::int64_t>());
                        else
                            row.emplace_back(field.as<std::string>());
                    }
                }
                return rows;
            });
    }

    void Execute(const std::string& _sql) override
    {
        Guarded([&] { return work->exec(_sql); });
    }

    void Commit() override
    {
        Guarded(
            [&]
            {
                work->commit();
                return 0;
            });
    }

private:
    const std::string& Prepare(const char* _text)
    {
        auto found = connection->preparedNames.find(_text);
        if (found != connection->preparedNames.end())
            return found->second;
        // Names count up per connection: s0, s1 and so on. They stay unique because entries are
        // not removed, and PostgreSQL keeps prepared statements for the session, even after a
        // rollback.
        std::string name = "s" + std::to_string(connection->preparedNames.size());
        connection->connection.prepare(name, _text);
        return connection->preparedNames.emplace(_text, std::move(name)).first->second;
    }

    PostgresDatabase& database;
    std::unique_ptr<PostgresDatabase::Connection> connection;
    std::unique_ptr<pqxx::transaction_base> work;
};

} // namespace

PostgresDatabase::PostgresDatabase(std::string _uri) : uri(std::move(_uri)), pool([this] { return Open(); })
{
    Return(pool.Borrow());
}

PostgresDatabase::~PostgresDatabase() = default;

std::unique_ptr<PostgresDatabase::Connection> PostgresDatabase::Open() const
{
    try
    {
        return std::make_unique<Connection>(uri);
    }
    catch (const std::exception& error)
    {
        // libpq's message names the host and user but never the password.
        throw StorageError(std::string("postgres: cannot connect: ") + error.what());
    }
}

void PostgresDatabase::Return(std::unique_ptr<Connection> _connection)
{
    pool.Return(std::move(_connection));
}

std::unique_ptr<SqlTransaction> PostgresDatabase::Begin(TransactionMode _mode)
{
    return std::make_unique<PostgresTransaction>(*this, pool.Borrow(), _mode);
}

std::vector<SqlRow> PostgresDatabase::Autocommit(SqlStatement _statement,
                                                 std::span<const SqlValue> _parameters)
{
    // A read "transaction" sends each statement alone, and PostgreSQL commits each one by itself.
    PostgresTransaction statement(*this, pool.Borrow(), TransactionMode::Read);
    return statement.Query(_statement, _parameters);
}

} // namespace Tessik::Backend
