#include "game/Engine/AI/AIWorkerPool.h"

#include <atomic>
#include <oneapi/tbb/task_arena.h>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
std::atomic<int>& Outstanding()
{
    static std::atomic<int> outstanding{0};
    return outstanding;
}

tbb::task_arena& Workers()
{
    static tbb::task_arena workers;
    return workers;
}
} // namespace

void AIWorkerPool::Enqueue(std::function<void()> _work)
{
    Outstanding().fetch_add(1);
    Workers().enqueue(
        [work = std::move(_work)]
        {
            work();
            if (Outstanding().fetch_sub(1) == 1)
            {
                Outstanding().notify_all();
            }
        });
}

void AIWorkerPool::WaitIdle()
{
    for (int left = Outstanding().load(); left != 0; left = Outstanding().load())
    {
        Outstanding().wait(left);
    }
}

} // namespace Quorvel::Game::Tessik::Engine
