#pragma once

#include "services/backend/storage/ConnectionPool.h"
#include "services/backend/storage/SqlDatabase.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

namespace Tessik::Backend
{

// SQLite file in WAL mode: readers on a pool of connections, writers on one connection of their own.
// Writers queue on one mutex instead of spinning in SQLite's busy handler (the busy timeout only
// covers another process on the same file) and commit as a group: each runs in a savepoint of one
// SQLite transaction that is committed when no writer is queued behind it (or the group is full),
// and each writer's Commit returns only once that commit has happened. So concurrent writes cost
// one commit, and no write is acknowledged before it is in the file. Checkpoints (which sync the
// file) run on a thread of their own, so no request waits for a disk sync.
class SqliteDatabase final : public SqlDatabase
{
public:
    struct Connection;

    explicit SqliteDatabase(std::filesystem::path _file);
    ~SqliteDatabase() override;

    SqlDialect Dialect() const override { return SqlDialect::Sqlite; }
    std::unique_ptr<SqlTransaction> Begin(TransactionMode _mode) override;

    void Return(std::unique_ptr<Connection> _connection);

    // The write group, used by the writers' transactions.
    class WriteGroup;

private:
    std::unique_ptr<Connection> Open() const;

    std::filesystem::path file;
    ConnectionPool<Connection> pool;
    std::unique_ptr<WriteGroup> writers;

    void Checkpoint();
    std::mutex checkpointMutex;
    std::condition_variable checkpointWake;
    bool stopping = false;
    std::thread checkpointer;
};

} // namespace Tessik::Backend
