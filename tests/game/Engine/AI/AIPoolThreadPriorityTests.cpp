#include "game/Engine/AI/AIPoolThreadPriority.h"
#include "game/Engine/AI/AIWorkerPool.h"

#include <gtest/gtest.h>

#if defined(__linux__)
#include <chrono>
#include <mutex>
#include <oneapi/tbb/parallel_for.h>
#include <vector>

namespace
{
using namespace Quorvel::Game::Tessik::Engine;

// Whether each thread that ran a piece of the work runs in idle time only; work long enough per
// iteration that the pool's workers join in.
std::vector<bool> LoweredInPool()
{
    std::mutex mutex;
    std::vector<bool> lowered;
    tbb::parallel_for(0, 32,
                      [&](int)
                      {
                          const auto until =
                              std::chrono::steady_clock::now() + std::chrono::microseconds(200);
                          while (std::chrono::steady_clock::now() < until)
                          {
                          }
                          const bool idle = AIPoolThreadPriority::CallingThreadIsLowered();
                          const std::lock_guard lock(mutex);
                          lowered.push_back(idle);
                      });
    return lowered;
}

TEST(AIPoolThreadPriorityTest, TheComputersThreadsRunInIdleTimeAndTheMainThreadKeepsItsPriority)
{
    ASSERT_FALSE(AIPoolThreadPriority::CallingThreadIsLowered());

    std::vector<bool> decision;
    AIWorkerPool::Enqueue([&] { AIWorkerPool::RunInPool([&] { decision = LoweredInPool(); }); });
    AIWorkerPool::WaitIdle();
    ASSERT_FALSE(decision.empty());
    EXPECT_EQ(decision, std::vector<bool>(decision.size(), true));

    // A thread the computer does not own that joins its arena is left as it is.
    std::vector<bool> caller;
    AIWorkerPool::RunInPool([&] { caller = {AIPoolThreadPriority::CallingThreadIsLowered()}; });
    EXPECT_EQ(caller, std::vector{false});
    EXPECT_FALSE(AIPoolThreadPriority::CallingThreadIsLowered());
}

} // namespace
#endif
