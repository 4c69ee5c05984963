#include "game/Engine/AI/AIWorkerPool.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <oneapi/tbb/task_arena.h>
#include <thread>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
// Each piece of work gets a thread of its own that joins the pool as its master while it
// computes, so a decision uses every core (the pool's workers plus its own thread) while the
// main thread only polls, and a straggler past its time-out never queues the next decision.
class Dispatcher
{
public:
    ~Dispatcher() { WaitIdle(); }

    void Enqueue(std::function<void()> _work)
    {
        std::unique_lock lock(mutex);
        ReapFinished();
        Job& job = jobs.emplace_back();
        job.thread = std::thread(
            [this, &job, work = std::move(_work)]
            {
                work();
                const std::lock_guard finishedLock(mutex);
                job.finished = true;
                changed.notify_all();
            });
    }

    void RunInPool(const std::function<void()>& _compute) { arena.execute(_compute); }

    void WaitIdle()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock,
                     [this]
                     {
                         ReapFinished();
                         return jobs.empty();
                     });
    }

private:
    struct Job
    {
        std::thread thread;
        bool finished = false;
    };

    // Under the lock. A finished job's thread has only its return left, so joining is quick.
    void ReapFinished()
    {
        for (auto job = jobs.begin(); job != jobs.end();)
        {
            if (job->finished)
            {
                job->thread.join();
                job = jobs.erase(job);
            }
            else
            {
                ++job;
            }
        }
    }

    tbb::task_arena arena{tbb::task_arena::automatic, 1};
    std::mutex mutex;
    std::condition_variable changed;
    std::list<Job> jobs; // a list keeps each job where its thread finds it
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
