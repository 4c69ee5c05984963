// What only the SQLite driver does: its writer thread's batches, where their completions run, and
// the length of its write-ahead log.
#include "TestDatabase.h"
#include "services/backend/storage/CompletionThread.h"
#include "services/backend/storage/SqlStorage.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <random>
#include <thread>

namespace Tessik::Backend
{
namespace
{

const std::string title = "T1";

// A completion thread the test drives: it counts the hand-overs and runs them when asked.
class TestThread final : public CompletionThread
{
public:
    void Post(std::function<void()> _completions) override
    {
        {
            std::lock_guard lock(mutex);
            posted.push_back(std::move(_completions));
        }
        wake.notify_one();
    }

    // Runs the next hand-over on the calling thread once it arrives.
    void RunOne()
    {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return !posted.empty(); });
        auto completions = std::move(posted.front());
        posted.pop_front();
        lock.unlock();
        completions();
    }

    std::size_t Pending()
    {
        std::lock_guard lock(mutex);
        return posted.size();
    }

private:
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> posted;
};

TEST(SqliteDatabase, ABatchIsHandedBackOnceToTheThreadThatStartedIt)
{
    TestDatabase database;
    SqlStorage storage(database.Open());
    constexpr int writes = 20;
    TestThread loop;
    std::atomic<int> done{0};
    std::thread::id doneOn;
    // A write that holds the writer thread until every other one is queued behind it, in one batch.
    std::promise<void> started, release;
    storage.WriteAsync(
        [&](StorageTransaction&)
        {
            started.set_value();
            release.get_future().wait();
        },
        [](std::exception_ptr) {});
    started.get_future().wait();
    {
        const CompletionThread::Scope scope(loop);
        for (int write = 0; write < writes; ++write)
            storage.WriteAsync(
                [write](StorageTransaction& _transaction)
                {
                    _transaction.CreatePlayer(title, "p" + std::to_string(write), 0);
                    if (write == 7)
                        throw std::runtime_error("this one fails");
                },
                [&, write](std::exception_ptr _failure)
                {
                    EXPECT_EQ(_failure != nullptr, write == 7) << write;
                    doneOn = std::this_thread::get_id();
                    ++done;
                });
    }
    release.set_value();
    loop.RunOne();
    EXPECT_EQ(done, writes);
    EXPECT_EQ(doneOn, std::this_thread::get_id());
    // The failed write undid only its own work, and the rest was committed before the hand-over.
    auto check = storage.Begin(TransactionMode::Read);
    for (int write = 0; write < writes; ++write)
        EXPECT_EQ(check->FindPlayerByPlayFabId(title, "p" + std::to_string(write)).has_value(), write != 7);
    // A write after them is done once the writer has handed over all it had.
    storage.Write([](StorageTransaction&) {});
    EXPECT_EQ(loop.Pending(), 0u);
}

TEST(SqliteDatabase, TheLogStaysShortUnderSteadyWritesAndReads)
{
    TestDatabase database;
    SqlStorage storage(database.Open());
    constexpr int players = 8000;
    std::vector<PlayerKey> keys;
    storage.Write(
        [&](StorageTransaction& _transaction)
        {
            for (int player = 0; player < players; ++player)
                keys.push_back(_transaction.CreatePlayer(title, "p" + std::to_string(player), 0));
        });
    // Readers always in the log and writes to random pages, about 400 MB of log frames in all:
    // without restarts, the log holds all of them.
    std::atomic<bool> stop{false};
    std::vector<std::thread> readers;
    for (int reader = 0; reader < 3; ++reader)
        readers.emplace_back(
            [&]
            {
                while (!stop)
                    storage.Begin(TransactionMode::Read)->FindPlayer(keys.front());
            });
    const auto log = std::filesystem::path(database.Location().substr(7) + "-wal");
    std::uintmax_t longest = 0;
    std::mt19937 random(7);
    for (int batch = 0; batch < 3000; ++batch)
    {
        storage.Write(
            [&](StorageTransaction& _transaction)
            {
                for (int update = 0; update < 40; ++update)
                    _transaction.StartSession("s" + std::to_string(batch) + "." + std::to_string(update),
                                              {keys[random() % players], 1}, batch);
            });
        longest = std::max(longest, std::filesystem::file_size(log));
    }
    stop = true;
    for (auto& reader : readers)
        reader.join();
    EXPECT_LT(longest, 160u << 20);
}

} // namespace
} // namespace Tessik::Backend
