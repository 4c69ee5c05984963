#pragma once

#include "game/Engine/AI/AIClock.h"
#include "game/Engine/AI/AIDecisionWaiter.h"

#include <chrono>
#include <map>
#include <mutex>

namespace Quorvel::Game::Tessik::Engine
{

// The arena's time. It runs with the steady clock while a step's worker computes, so a search that
// outlasts its time-out is cut off as in the game; while a step only waits for its flag (its worker
// has returned without a result) it jumps to the next timer at once, so no round sits out a
// time-out in real time. Its waits block the calling thread, which also fires the timers.
class AISimulatedClock final : public AIClock, public AIDecisionWaiter
{
public:
    // _poll: how long a wait sleeps between two looks at a computing worker.
    explicit AISimulatedClock(std::chrono::microseconds _poll = std::chrono::microseconds(200)) : poll(_poll)
    {
    }

    TimePoint Now() const override;
    void CancelAfter(const CancellationToken& _token, std::chrono::milliseconds _delay) override;
    bool WaitInPlace(const AIWorkerProgress& _worker, const CancellationToken& _token) override;

private:
    void FireDue();
    // Throws std::logic_error when no timer is left to jump to: the wait would never end.
    void SkipToNextTimer();

    std::chrono::microseconds poll;
    mutable std::mutex mutex;
    std::chrono::steady_clock::duration skipped{};
    std::multimap<TimePoint, CancellationToken> due;
};

} // namespace Quorvel::Game::Tessik::Engine
