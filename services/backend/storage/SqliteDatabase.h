#pragma once

#include "services/backend/storage/ConnectionPool.h"
#include "services/backend/storage/SqlDatabase.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace Tessik::Backend
{

// SQLite file in WAL mode with a pool of connections. Writers queue on one mutex instead of
// spinning in SQLite's busy handler; the busy timeout only covers another process on the same file.
// Checkpoints (which sync the file) run on a thread of their own, so no request waits for a disk sync.
class SqliteDatabase final : public SqlDatabase
{
public:
    struct Connection;

    explicit SqliteDatabase(std::filesystem::path _file);
    ~SqliteDatabase() override;

    SqlDialect Dialect() const override { return SqlDialect::Sqlite; }
    std::unique_ptr<SqlTransaction> Begin(TransactionMode _mode) override;

    void Return(std::unique_ptr<Connection> _connection);

private:
    std::unique_ptr<Connection> Open() const;

    std::filesystem::path file;
    ConnectionPool<Connection> pool;
    std::mutex writerMutex;

    void Checkpoint();
    std::mutex checkpointMutex;
    std::condition_variable checkpointWake;
    bool stopping = false;
    std::thread checkpointer;
};

} // namespace Tessik::Backend
