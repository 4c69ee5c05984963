#include "game/Engine/AI/AICancellationTimers.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{
using namespace Quorvel::Game::Tessik::Engine;
using namespace std::chrono_literals;

// Each timer sets its own token only, once its delay has passed, and one whose step ended (every
// other copy of its token gone) still fires safely on the shared thread.
TEST(AICancellationTimers, EachTimerSetsOnlyItsOwnTokenWhenDue)
{
    {
        const CancellationToken ended;
        AICancellationTimers::CancelAfter(ended, 1ms);
    }
    const CancellationToken soon;
    const CancellationToken later;
    const CancellationToken untimed;
    AICancellationTimers::CancelAfter(later, 1h);
    AICancellationTimers::CancelAfter(soon, 100ms);
    EXPECT_FALSE(soon.IsCancellationRequested()) << "not before its delay";

    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!soon.IsCancellationRequested() && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(soon.IsCancellationRequested());
    EXPECT_FALSE(later.IsCancellationRequested()) << "an earlier timer added later must not fire it";
    EXPECT_FALSE(untimed.IsCancellationRequested());
}

} // namespace
