#pragma once

#include "services/backend/storage/ConnectionPool.h"
#include "services/backend/storage/SqlDatabase.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

struct sqlite3;

namespace Tessik::Backend
{

// SQLite file in WAL mode: readers on a pool of connections, writers on one connection of their own.
// Interactive writers (Begin) queue on one mutex instead of spinning in SQLite's busy handler (the
// busy timeout only covers another process on the same file). WriteAsync() jobs go to a writer
// thread that runs every queued job in one transaction and commits them together (a job that fails
// has the batch run again with a savepoint per job, so it fails alone): many concurrent writes cost
// one commit, their callers wait on no thread, and no job is told it is done before its commit is
// in the file. Checkpoints (which sync the file) run on a thread of their own, so
// no request waits for a disk sync.
class SqliteDatabase final : public SqlDatabase
{
public:
    struct Connection;

    explicit SqliteDatabase(std::filesystem::path _file);
    ~SqliteDatabase() override;

    SqlDialect Dialect() const override { return SqlDialect::Sqlite; }
    std::unique_ptr<SqlTransaction> Begin(TransactionMode _mode) override;
    void WriteAsync(std::function<void(SqlTransaction&)> _work,
                    std::function<void(std::exception_ptr)> _done) override;

    void Return(std::unique_ptr<Connection> _connection);

private:
    std::unique_ptr<Connection> Open() const;

    std::filesystem::path file;
    ConnectionPool<Connection> pool;
    std::unique_ptr<Connection> writer;
    std::mutex writerMutex; // held while the writer's connection is in use

    struct WriteJob;
    void RunWriter();
    bool RunBatch(std::vector<WriteJob>& _batch, bool _alone);
    static void HandBack(std::vector<WriteJob>& _batch);
    std::mutex queueMutex;
    std::condition_variable queueWake;
    std::vector<WriteJob> queue;
    bool writerStopping = false;
    std::thread writerThread;

    void Checkpoint();
    // After each of the writer's commits: wakes the checkpointer when the log is long.
    static int Committed(void* _database, sqlite3* _db, const char* _name, int _logFrames);
    std::mutex checkpointMutex;
    std::condition_variable checkpointWake;
    bool stopping = false;
    bool logFull = false;
    std::thread checkpointer;
};

} // namespace Tessik::Backend
