#include "services/backend/storage/SqliteDatabase.h"

#include "services/backend/storage/StorageError.h"

#include <chrono>
#include <cstdlib>
#include <sqlite3.h>
#include <string>
#include <unordered_map>

namespace Tessik::Backend
{
namespace
{

constexpr int busyTimeoutMilliseconds = 5000;
constexpr auto checkpointInterval = std::chrono::milliseconds(250);

[[noreturn]] void Fail(sqlite3* _db, int _code)
{
    const std::string message = std::string("sqlite: ") + sqlite3_errmsg(_db);
    if ((_code & 0xff) == SQLITE_CONSTRAINT)
        throw StorageConflict(message);
    throw StorageError(message);
}

struct Prepared
{
    sqlite3_stmt* statement = nullptr;
    // bindIndex[k] is SQLite's index of parameter $k+1.
    std::vector<int> bindIndex;
};

} // namespace

struct SqliteDatabase::Connection
{
    sqlite3* db = nullptr;
    std::unordered_map<const char*, Prepared> statements;

    ~Connection()
    {
        for (auto& [text, prepared] : statements)
            sqlite3_finalize(prepared.statement);
        sqlite3_close(db);
    }

    void Execute(const char* _sql)
    {
        const int code = sqlite3_exec(db, _sql, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK)
            Fail(db, code);
    }

    Prepared& Prepare(const char* _text)
    {
        auto found = statements.find(_text);
        if (found != statements.end())
            return found->second;
        Prepared prepared;
        const int code =
            sqlite3_prepare_v3(db, _text, -1, SQLITE_PREPARE_PERSISTENT, &prepared.statement, nullptr);
        if (code != SQLITE_OK)
            Fail(db, code);
        const int count = sqlite3_bind_parameter_count(prepared.statement);
        prepared.bindIndex.assign(static_cast<std::size_t>(count), 0);
        for (int index = 1; index <= count; ++index)
        {
            const char* name = sqlite3_bind_parameter_name(prepared.statement, index);
            const long number = name != nullptr && name[0] == '$' ? std::strtol(name + 1, nullptr, 10) : 0;
            if (number < 1 || number > count)
            {
                sqlite3_finalize(prepared.statement);
                throw StorageError(std::string("sqlite: statement parameters must be $1..$n: ") + _text);
            }
            prepared.bindIndex[static_cast<std::size_t>(number - 1)] = index;
        }
        return statements.emplace(_text, std::move(prepared)).first->second;
    }

    std::vector<SqlRow> Query(SqlStatement _statement, std::span<const SqlValue> _parameters)
    {
        Prepared& prepared = Prepare(_statement.text);
        sqlite3_stmt* statement = prepared.statement;
        struct Reset
        {
            sqlite3_stmt* statement;
            ~Reset()
            {
                sqlite3_reset(statement);
                sqlite3_clear_bindings(statement);
            }
        } reset{statement};
        if (_parameters.size() != prepared.bindIndex.size())
            throw StorageError(std::string("sqlite: wrong parameter count for ") + _statement.text);
        for (std::size_t k = 0; k < _parameters.size(); ++k)
        {
            const int index = prepared.bindIndex[k];
            const SqlValue& value = _parameters[k];
            int code = SQLITE_OK;
            if (const auto* number = std::get_if<std::int64_t>(&value))
                code = sqlite3_bind_int64(statement, index, *number);
            else if (const auto* text = std::get_if<std::string>(&value))
                code = sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                                         SQLITE_STATIC);
            else
                code = sqlite3_bind_null(statement, index);
            if (code != SQLITE_OK)
                Fail(db, code);
        }
        std::vector<SqlRow> rows;
        for (;;)
        {
            const int code = sqlite3_step(statement);
            if (code == SQLITE_DONE)
                return rows;
            if (code != SQLITE_ROW)
                Fail(db, code);
            const int columns = sqlite3_column_count(statement);
            SqlRow& row = rows.emplace_back();
            row.reserve(static_cast<std::size_t>(columns));
            for (int column = 0; column < columns; ++column)
            {
                switch (sqlite3_column_type(statement, column))
                {
                case SQLITE_NULL:
                    row.emplace_back(std::monostate{});
                    break;
                case SQLITE_INTEGER:
                    row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, column)));
                    break;
                default:
                {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                    row.emplace_back(
                        std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
                }
                }
            }
        }
    }
};

namespace
{

// A reader: a transaction of its own on a pooled connection.
class ReadTransaction final : public SqlTransaction
{
public:
    ReadTransaction(SqliteDatabase& _database, std::unique_ptr<SqliteDatabase::Connection> _connection)
        : database(_database), connection(std::move(_connection))
    {
        connection->Execute("BEGIN");
    }

    ~ReadTransaction() override
    {
        if (!finished)
            sqlite3_exec(connection->db, "ROLLBACK", nullptr, nullptr, nullptr);
        database.Return(std::move(connection));
    }

    std::vector<SqlRow> Query(SqlStatement _statement, std::span<const SqlValue> _parameters) override
    {
        return connection->Query(_statement, _parameters);
    }

    void Execute(const std::string& _sql) override { connection->Execute(_sql.c_str()); }

    void Commit() override
    {
        connection->Execute("COMMIT");
        finished = true;
    }

private:
    SqliteDatabase& database;
    std::unique_ptr<SqliteDatabase::Connection> connection;
    bool finished = false;
};

constexpr int maxGroupMembers = 128;

} // namespace

class SqliteDatabase::WriteGroup
{
public:
    explicit WriteGroup(std::unique_ptr<Connection> _connection) : connection(std::move(_connection)) {}

    // Waits for the writer's turn and opens its savepoint (and the group's transaction if none is open).
    std::unique_lock<std::mutex> Join()
    {
        {
            std::lock_guard lock(stateMutex);
            ++queued;
        }
        std::unique_lock turn(turnMutex);
        {
            std::lock_guard lock(stateMutex);
            --queued;
        }
        try
        {
            if (!open)
            {
                // IMMEDIATE takes the write lock up front, so a writer never fails half-way on an upgrade.
                connection->Execute("BEGIN IMMEDIATE");
                open = true;
                members = 0;
                std::lock_guard lock(stateMutex);
                ++group;
            }
            connection->Execute("SAVEPOINT member");
        }
        catch (const StorageError&)
        {
            Leave(turn);
            throw;
        }
        return turn;
    }

    Connection& Writer() { return *connection; }

    // The member's work is complete: it joins the group's commit and returns once that happened,
    // or throws if it failed.
    void Commit(std::unique_lock<std::mutex>& _turn)
    {
        connection->Execute("RELEASE member");
        ++members;
        std::uint64_t mine = 0;
        {
            std::lock_guard lock(stateMutex);
            mine = group;
        }
        Leave(_turn);
        std::unique_lock lock(stateMutex);
        committed.wait(lock, [&] { return committedGroup >= mine; });
        for (const auto& [failedGroup, message] : failures)
            if (failedGroup == mine)
                throw StorageError(message);
    }

    // The member gives up: its savepoint's work is undone, the group's stays.
    void Rollback(std::unique_lock<std::mutex>& _turn)
    {
        sqlite3_exec(connection->db, "ROLLBACK TO member", nullptr, nullptr, nullptr);
        sqlite3_exec(connection->db, "RELEASE member", nullptr, nullptr, nullptr);
        Leave(_turn);
    }

private:
    // Ends a member's turn; the last of a run of writers (none queued behind it) commits the group.
    void Leave(std::unique_lock<std::mutex>& _turn)
    {
        bool commitNow = false;
        {
            std::lock_guard lock(stateMutex);
            commitNow = queued == 0 || members >= maxGroupMembers;
        }
        // An error that rolled SQLite's transaction back has taken the whole group with it.
        if (open && sqlite3_get_autocommit(connection->db) != 0)
            Finish("sqlite: the transaction was rolled back by an earlier error");
        else if (open && commitNow)
        {
            const int code = sqlite3_exec(connection->db, "COMMIT", nullptr, nullptr, nullptr);
            if (code == SQLITE_OK)
                Finish({});
            else
            {
                const std::string message = std::string("sqlite: ") + sqlite3_errmsg(connection->db);
                sqlite3_exec(connection->db, "ROLLBACK", nullptr, nullptr, nullptr);
                Finish(message);
            }
        }
        _turn.unlock();
    }

    void Finish(const std::string& _failure)
    {
        open = false;
        {
            std::lock_guard lock(stateMutex);
            committedGroup = group;
            if (!_failure.empty())
            {
                failures.emplace_back(group, _failure);
                if (failures.size() > 16)
                    failures.pop_front();
            }
        }
        committed.notify_all();
    }

    std::unique_ptr<Connection> connection;
    std::mutex turnMutex; // held by the member whose statements run
    bool open = false;    // these two: under turnMutex
    int members = 0;

    std::mutex stateMutex;
    std::condition_variable committed;
    int queued = 0;
    std::uint64_t group = 0;
    std::uint64_t committedGroup = 0;
    std::deque<std::pair<std::uint64_t, std::string>> failures;
};

namespace
{

// A writer: one member of the write group.
class WriteTransaction final : public SqlTransaction
{
public:
    explicit WriteTransaction(SqliteDatabase::WriteGroup& _group) : group(_group), turn(group.Join()) {}

    ~WriteTransaction() override
    {
        if (turn.owns_lock())
            group.Rollback(turn);
    }

    std::vector<SqlRow> Query(SqlStatement _statement, std::span<const SqlValue> _parameters) override
    {
        return group.Writer().Query(_statement, _parameters);
    }

    void Execute(const std::string& _sql) override { group.Writer().Execute(_sql.c_str()); }

    void Commit() override { group.Commit(turn); }

private:
    SqliteDatabase::WriteGroup& group;
    std::unique_lock<std::mutex> turn;
};

} // namespace

SqliteDatabase::SqliteDatabase(std::filesystem::path _file)
    : file(std::move(_file)), pool([this] { return Open(); })
{
    // Opening the writer's connection up front reports a bad path here rather than at the first request.
    writers = std::make_unique<WriteGroup>(Open());
    checkpointer = std::thread([this] { Checkpoint(); });
}

SqliteDatabase::~SqliteDatabase()
{
    {
        std::lock_guard lock(checkpointMutex);
        stopping = true;
    }
    checkpointWake.notify_one();
    checkpointer.join();
}

void SqliteDatabase::Checkpoint()
{
    auto connection = pool.Borrow();
    std::unique_lock lock(checkpointMutex);
    while (!checkpointWake.wait_for(lock, checkpointInterval, [this] { return stopping; }))
        // PASSIVE never blocks readers or writers; a busy database simply waits for the next turn.
        sqlite3_wal_checkpoint_v2(connection->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::unique_ptr<SqliteDatabase::Connection> SqliteDatabase::Open() const
{
    auto connection = std::make_unique<Connection>();
    const int code =
        sqlite3_open_v2(file.c_str(), &connection->db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK)
    {
        const std::string message =
            connection->db != nullptr ? sqlite3_errmsg(connection->db) : "out of memory";
        throw StorageError("sqlite: cannot open " + file.string() + ": " + message);
    }
    sqlite3_extended_result_codes(connection->db, 1);
    sqlite3_busy_timeout(connection->db, busyTimeoutMilliseconds);
    // WAL with synchronous=NORMAL: a commit survives the process being killed (the OS holds the
    // written pages); only a power cut can lose the last commits.
    connection->Execute("PRAGMA journal_mode=WAL");
    connection->Execute("PRAGMA synchronous=NORMAL");
    connection->Execute("PRAGMA foreign_keys=ON");
    connection->Execute("PRAGMA wal_autocheckpoint=0"); // the checkpointer thread does it
    return connection;
}

void SqliteDatabase::Return(std::unique_ptr<Connection> _connection)
{
    pool.Return(std::move(_connection));
}

std::unique_ptr<SqlTransaction> SqliteDatabase::Begin(TransactionMode _mode)
{
    if (_mode == TransactionMode::Write)
        return std::make_unique<WriteTransaction>(*writers);
    return std::make_unique<ReadTransaction>(*this, pool.Borrow());
}

} // namespace Tessik::Backend
