#include "services/backend/storage/SqliteDatabase.h"

#include "services/backend/storage/CompletionThread.h"
#include "services/backend/storage/StorageError.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <pthread.h>
#include <sched.h>
#include <sqlite3.h>
#include <string>
#include <thread>
#include <unordered_map>

namespace Tessik::Backend
{
namespace
{

constexpr int busyTimeoutMilliseconds = 5000;
constexpr auto checkpointInterval = std::chrono::milliseconds(250);
// A log this long (64 MiB of 4 KiB pages) is started over from its beginning: at 16 MiB, the
// writer's pauses for it came often enough to double the sign-ins' p99.
constexpr int restartFrames = 16384;
constexpr int readerWaits = 2000;
constexpr auto readerWait = std::chrono::microseconds(20);

// While the writer waits for a restart, readers leave the log within microseconds: short naps,
// not SQLite's own sleeps of a millisecond and more; after about 40 ms the restart waits for the
// next turn.
int WaitForReaders(void*, int _waits)
{
    if (_waits >= readerWaits)
        return 0;
    std::this_thread::sleep_for(readerWait);
    return 1;
}

// Must run before another call on the connection, which could replace the error message. The mask
// strips an extended code to its primary one: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is
// 19, SQLITE_CONSTRAINT, so it becomes a StorageConflict.
[[noreturn]] void Fail(sqlite3* _db, int _code)
{
    const std::string message = std::string("sqlite: ") + sqlite3_errmsg(_db);
    if ((_code & 0xff) == SQLITE_CONSTRAINT)
        throw StorageConflict(message);
    throw StorageError(message);
}

// A writer woken by a caller's job took the caller's CPU from it at once, when they shared one, and
// committed that one job alone; as a batch thread it waits for the caller to pause, and takes
// every job queued meanwhile.
void NoWakeUpPreemption()
{
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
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

    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // unfinalized ones.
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

    // A statement of the program's own text (BEGIN, COMMIT, savepoints), prepared once: parsing it
    // at every transaction cost more than running it.
    void Control(const char* _sql) { Query(SqlStatement{_sql}, {}); }

    // Ends the open transaction undone, for destructors: a reader that never commits ends this way
    // on every request. Nothing to end (an error already rolled it back) is no failure.
    void RollBack() noexcept
    {
        try
        {
            Control("ROLLBACK");
        }
        catch (...)
        {
        }
    }

    // Returns the cached statement for this address, compiling it on first use. The text must keep
    // its address and content, since a reused buffer would find the old statement. References stay
    // valid as more statements are added, because unordered_map does not move its elements.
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
        // SQLite numbers named parameters by first appearance, not by their digits. With "a = $2
        // AND b = $1", $2 has index 1 and $1 has index 2, so bindIndex becomes {2, 1}. A gap such
        // as $1 and $3 fails, as 3 exceeds the count of 2.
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
        connection->Control("BEGIN");
    }

    ~ReadTransaction() override
    {
        if (!finished)
            connection->RollBack();
        database.Return(std::move(connection));
    }

    std::vector<SqlRow> Query(SqlStatement _statement, std::span<const SqlValue> _parameters) override
    {
        return connection->Query(_statement, _parameters);
    }

    void Execute(const std::string& _sql) override { connection->Execute(_sql.c_str()); }

    void Commit() override
    {
        connection->Control("COMMIT");
        finished = true;
    }

private:
    SqliteDatabase& database;
    std::unique_ptr<SqliteDatabase::Connection> connection;
    bool finished = false;
};

// An interactive writer: BEGIN IMMEDIATE ... COMMIT on the writer's connection, which it holds.
class WriteTransaction final : public SqlTransaction
{
public:
    WriteTransaction(SqliteDatabase::Connection& _connection, std::unique_lock<std::mutex> _turn)
        : connection(_connection), turn(std::move(_turn))
    {
        // IMMEDIATE takes the write lock up front, so a writer never fails half-way on an upgrade.
        connection.Control("BEGIN IMMEDIATE");
    }

    ~WriteTransaction() override
    {
        if (!finished)
            connection.RollBack();
    }

    std::vector<SqlRow> Query(SqlStatement _statement, std::span<const SqlValue> _parameters) override
    {
        return connection.Query(_statement, _parameters);
    }

    void Execute(const std::string& _sql) override { connection.Execute(_sql.c_str()); }

    void Commit() override
    {
        connection.Control("COMMIT");
        finished = true;
    }

private:
    SqliteDatabase::Connection& connection;
    std::unique_lock<std::mutex> turn;
    bool finished = false;
};

// One caller's work inside a batch. Shared, it runs straight in the batch's transaction, whose
// commit is its own; on its own, in a savepoint whose Commit releases it.
class BatchMember final : public SqlTransaction
{
public:
    BatchMember(SqliteDatabase::Connection& _connection, bool _alone) : connection(_connection), alone(_alone)
    {
        if (alone)
            connection.Control("SAVEPOINT member");
    }

    ~BatchMember() override
    {
        if (alone && !released)
        {
            sqlite3_exec(connection.db, "ROLLBACK TO member", nullptr, nullptr, nullptr);
            sqlite3_exec(connection.db, "RELEASE member", nullptr, nullptr, nullptr);
        }
    }

    std::vector<SqlRow> Query(SqlStatement _statement, std::span<const SqlValue> _parameters) override
    {
        return connection.Query(_statement, _parameters);
    }

    void Execute(const std::string& _sql) override { connection.Execute(_sql.c_str()); }

    void Commit() override
    {
        if (alone)
            connection.Control("RELEASE member");
        released = true;
    }

private:
    SqliteDatabase::Connection& connection;
    const bool alone;
    bool released = false;
};

} // namespace

struct SqliteDatabase::WriteJob
{
    std::function<void(SqlTransaction&)> work;
    // Called once, when its batch is committed or has failed.
    std::function<void(std::exception_ptr)> done;
    std::exception_ptr failure;
    // Where done runs and the job is freed; null: on the writer's thread.
    CompletionThread* doneOn = nullptr;
};

void SqliteDatabase::WriteAsync(std::function<void(SqlTransaction&)> _work,
                                std::function<void(std::exception_ptr)> _done)
{
    bool wake = false;
    {
        std::lock_guard lock(queueMutex);
        wake = queue.empty();
        queue.push_back({std::move(_work), std::move(_done), nullptr, CompletionThread::Current()});
    }
    // The writer only sleeps on an empty queue.
    if (wake)
        queueWake.notify_one();
}

// Runs every job of _batch in one transaction and commits it. Shared, a job that fails stops the
// batch (false; nothing is committed); alone, each job runs in a savepoint and a failed one undoes
// only its own. A failed commit fails every job.
bool SqliteDatabase::RunBatch(std::vector<WriteJob>& _batch, bool _alone)
{
    std::exception_ptr batchFailure;
    try
    {
        writer->Control("BEGIN IMMEDIATE");
        for (WriteJob& job : _batch)
        {
            try
            {
                BatchMember member(*writer, _alone);
                job.work(member);
            }
            catch (...)
            {
                if (!_alone)
                {
                    writer->RollBack();
                    return false;
                }
                job.failure = std::current_exception();
            }
            // An error that rolled SQLite's transaction back has taken the batch with it.
            if (sqlite3_get_autocommit(writer->db) != 0)
                throw StorageError("sqlite: a write batch was rolled back by an error");
        }
        writer->Control("COMMIT");
    }
    catch (...)
    {
        batchFailure = std::current_exception();
        sqlite3_exec(writer->db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (batchFailure)
        for (WriteJob& job : _batch)
            if (!job.failure)
                job.failure = batchFailure;
    return true;
}

// Takes every queued job, runs them in one transaction, commits once and only then tells the
// callers. Jobs share the transaction without savepoints, which cost a copy of every page each job
// touches; only when one fails is the batch undone and run again with a savepoint per job.
void SqliteDatabase::RunWriter()
{
    std::vector<WriteJob> batch;
    for (;;)
    {
        {
            std::unique_lock lock(queueMutex);
            queueWake.wait(lock, [this] { return writerStopping || !queue.empty(); });
            if (queue.empty())
                return;
            std::swap(batch, queue);
        }
        {
            std::unique_lock turn(writerMutex);
            if (!RunBatch(batch, false))
                RunBatch(batch, true);
        }
        HandBack(batch);
    }
}

// Calls each job's done where it asked, and frees the job there: one hand-over per thread.
void SqliteDatabase::HandBack(std::vector<WriteJob>& _batch)
{
    std::vector<std::pair<CompletionThread*, std::vector<WriteJob>>> perThread;
    for (WriteJob& job : _batch)
    {
        if (job.doneOn == nullptr)
        {
            job.done(std::move(job.failure));
            continue;
        }
        auto group = std::find_if(perThread.begin(), perThread.end(),
                                  [&](const auto& _group) { return _group.first == job.doneOn; });
        if (group == perThread.end())
            group = perThread.insert(perThread.end(), {job.doneOn, {}});
        group->second.push_back(std::move(job));
    }
    // Now, not at the next batch: a caller may hold resources (an event loop's work) in its job.
    _batch.clear();
    for (auto& [thread, jobs] : perThread)
        thread->Post(
            [jobs = std::move(jobs)]() mutable
            {
                for (WriteJob& job : jobs)
                    job.done(std::move(job.failure));
            });
}

SqliteDatabase::SqliteDatabase(std::filesystem::path _file)
    : file(std::move(_file)), pool([this] { return Open(); })
{
    // SQLite's memory statistics take one process-wide mutex at every allocation, which threads
    // reading on their own connections then queue on. Only possible before SQLite's first use.
    static const int noStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)noStatistics;
    // Opening the writer's connection up front reports a bad path here rather than at the first request.
    writer = Open();
    sqlite3_wal_hook(writer->db, Committed, this);
    writerThread = std::thread(
        [this]
        {
            pthread_setname_np(pthread_self(), "sqlite-writer");
            NoWakeUpPreemption();
            RunWriter();
        });
    checkpointer = std::thread(
        [this]
        {
            NoWakeUpPreemption();
            Checkpoint();
        });
}

SqliteDatabase::~SqliteDatabase()
{
    {
        std::lock_guard lock(queueMutex);
        writerStopping = true;
    }
    queueWake.notify_one();
    writerThread.join();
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
    sqlite3_busy_handler(connection->db, WaitForReaders, nullptr);
    std::unique_lock lock(checkpointMutex);
    for (;;)
    {
        checkpointWake.wait_for(lock, checkpointInterval, [this] { return stopping || logFull; });
        if (stopping)
            return;
        logFull = false;
        lock.unlock();
        // PASSIVE never blocks readers or writers; a busy database simply waits for the next turn.
        int logFrames = 0;
        sqlite3_wal_checkpoint_v2(connection->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, nullptr);
        // The log starts over only once all of it is copied, which steady writes never let happen:
        // it grew by hundreds of megabytes a second, every commit then also growing the file. So the
        // writer pauses while the frames written meanwhile are copied and readers leave the log;
        // its next commit writes from the log's start.
        if (logFrames >= restartFrames)
        {
            const std::lock_guard turn(writerMutex);
            sqlite3_wal_checkpoint_v2(connection->db, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
        }
        lock.lock();
    }
}

int SqliteDatabase::Committed(void* _database, sqlite3*, const char*, int _logFrames)
{
    auto& database = *static_cast<SqliteDatabase*>(_database);
    if (_logFrames >= restartFrames)
    {
        {
            const std::lock_guard lock(database.checkpointMutex);
            database.logFull = true;
        }
        database.checkpointWake.notify_one();
    }
    return SQLITE_OK;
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
    // No memory mapping: SQLite unmaps and maps the whole file again at every read transaction
    // that follows a write, and faults its pages back in, which cost more than reading them.
    connection->Execute("PRAGMA cache_size=-32768");
    return connection;
}

void SqliteDatabase::Return(std::unique_ptr<Connection> _connection)
{
    pool.Return(std::move(_connection));
}

std::unique_ptr<SqlTransaction> SqliteDatabase::Begin(TransactionMode _mode)
{
    if (_mode == TransactionMode::Write)
        return std::make_unique<WriteTransaction>(*writer, std::unique_lock(writerMutex));
    return std::make_unique<ReadTransaction>(*this, pool.Borrow());
}

} // namespace Tessik::Backend
