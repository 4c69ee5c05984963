#include "game/Engine/AI/AIWorkerPool.h"

#include "game/Engine/AI/AIPoolThreadPriority.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <oneapi/tbb/task_arena.h>
#include <thread>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
// Long-lived threads that each run one piece of work at a time and join the thread pool as its
// master while they compute, so a decision uses every core (the pool's workers plus its own
// thread) while the main thread only polls. A new thread starts only when every one is busy,
// so a straggler past its time-out never queues the next decision behind it. These threads and
// the pool's workers run below the main thread's priority, so the frame loop never waits for a
// core they hold.
class Dispatcher
{
public:
    ~Dispatcher()
    {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        workAvailable.notify_all();
        for (auto& thread : threads)
        {
            thread.join();
        }
    }

    void Enqueue(std::function<void()> _work)
    {
        const std::lock_guard lock(mutex);
        queue.push_back(std::move(_work));
        ++outstanding;
        // Waiting threads not yet woken still count as idle, and each takes one queued job.
        if (idle < queue.size())
        {
            threads.emplace_back([this] { Serve(); });
        }
        else
        {
            workAvailable.notify_one();
        }
    }

    void RunInPool(const std::function<void()>& _compute) { arena.execute(_compute); }

    void WaitIdle()
    {
        std::unique_lock lock(mutex);
        allDone.wait(lock, [this] { return outstanding == 0; });
    }

private:
    void Serve()
    {
        AIPoolThreadPriority::LowerCallingThread();
        std::unique_lock lock(mutex);
        for (;;)
        {
            ++idle;
            workAvailable.wait(lock, [this] { return stopping || !queue.empty(); });
            --idle;
            if (queue.empty())
            {
                return; // stopping
            }
            std::function<void()> work = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            work();
            lock.lock();
            if (--outstanding == 0)
            {
                allDone.notify_all();
            }
        }
    }

    tbb::task_arena arena{tbb::task_arena::automatic, 1};
    AIPoolThreadPriority workerPriority{arena};
    std::mutex mutex;
    std::condition_variable workAvailable;
    std::condition_variable allDone;
    std::deque<std::function<void()>> queue;
    std::vector<std::thread> threads;
    std::size_t idle = 0;
    int outstanding = 0;
    bool stopping = false;
};

Dispatcher& Jobs()
{
    static Dispatcher dispatcher;
    return dispatcher;
}
} // namespace

void AIWorkerPool::Enqueue(std::function<void()> _work)
{
    Jobs().Enqueue(std::move(_work));
}

void AIWorkerPool::RunInPool(const std::function<void()>& _compute)
{
    Jobs().RunInPool(_compute);
}

void AIWorkerPool::WaitIdle()
{
    Jobs().WaitIdle();
}

} // namespace Quorvel::Game::Tessik::Engine
