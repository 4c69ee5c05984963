/*
 * Checks on Linux that the computer's own pool threads run at a lowered priority, while a foreign
 * thread that joins their arena keeps its own. Nice values are sampled inside the pool during a
 * queued decision, then compared with that of the test's thread.
 */
#include "game/Engine/AI/AIPoolThreadPriority.h"
#include "game/Engine/AI/AIWorkerPool.h"

#include <gtest/gtest.h>

#if defined(__linux__)
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <oneapi/tbb/parallel_for.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace
{
using namespace Quorvel::Game::Tessik::Engine;

int NiceOfThisThread()
{
    // getpriority may rightly return -1, so only errno, cleared beforehand, tells an error from a
    // value.
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    EXPECT_EQ(errno, 0);
    return nice;
}

// Work long enough per iteration that the pool's workers join in.
std::vector<int> NicesSeenInPool()
{
    std::mutex mutex;
    std::vector<int> nices;
    tbb::parallel_for(0, 32,
                      [&](int)
                      {
                          const auto until =
                              std::chrono::steady_clock::now() + std::chrono::microseconds(200);
                          // Spins instead of sleeping, so the iterations occupy their threads and
                          // others have a reason to join.
                          while (std::chrono::steady_clock::now() < until)
                          {
                          }
                          const int nice = NiceOfThisThread();
                          const std::lock_guard lock(mutex);
                          nices.push_back(nice);
                      });
    return nices;
}

TEST(AIPoolThreadPriorityTest, TheComputersThreadsRunBelowTheMainThreadWhichKeepsItsPriority)
{
    const int mainNice = NiceOfThisThread();
    // A higher nice value means a lower priority. If the main thread is already nicer than
    // NiceValue, its own value is the bound.
    const int lowered = std::max(mainNice, AIPoolThreadPriority::NiceValue);

    std::vector<int> decisionNices;
    AIWorkerPool::Enqueue([&] { AIWorkerPool::RunInPool([&] { decisionNices = NicesSeenInPool(); }); });
    AIWorkerPool::WaitIdle();
    ASSERT_FALSE(decisionNices.empty());
    for (const int nice : decisionNices)
    {
        EXPECT_GE(nice, lowered);
    }

    // A thread the computer does not own that joins its arena is left as it is.
    std::vector<int> callerNices;
    AIWorkerPool::RunInPool([&] { callerNices = {NiceOfThisThread()}; });
    EXPECT_EQ(callerNices, std::vector{mainNice});
    EXPECT_EQ(NiceOfThisThread(), mainNice);
}

} // namespace
#endif
