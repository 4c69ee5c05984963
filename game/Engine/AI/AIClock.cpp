/*
 * Supplies the steady-clock implementation of AIClock, which delegates its one-shot timers to
 * AICancellationTimers.
 */
#include "game/Engine/AI/AIClock.h"

#include "game/Engine/AI/AICancellationTimers.h"

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
class RealClock final : public AIClock
{
public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
    void CancelAfter(const CancellationToken& _token, std::chrono::milliseconds _delay) override
    {
        AICancellationTimers::CancelAfter(_token, _delay);
    }
};
} // namespace

std::shared_ptr<AIClock> AIClock::Real()
{
    // Built on the first call, which C++ makes thread-safe, and then shared; the clock has no
    // state of its own.
    static const auto clock = std::make_shared<RealClock>();
    return clock;
}

} // namespace Quorvel::Game::Tessik::Engine
