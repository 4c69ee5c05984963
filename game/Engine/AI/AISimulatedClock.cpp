/*
 * Tells a time made of the steady clock plus an offset that grows with each skip, and cancels
 * tokens when their timers fall due. Timers fire only inside WaitInPlace, on the waiting thread.
 * The mutex guards the offset and the timer map together.
 */
#include "game/Engine/AI/AISimulatedClock.h"

#include <stdexcept>
#include <thread>

namespace Quorvel::Game::Tessik::Engine
{

AIClock::TimePoint AISimulatedClock::Now() const
{
    const std::lock_guard lock(mutex);
    return std::chrono::steady_clock::now() + skipped;
}

void AISimulatedClock::CancelAfter(const CancellationToken& _token, std::chrono::milliseconds _delay)
{
    const std::lock_guard lock(mutex);
    // Due times include the offset, so they compare directly with Now; the multimap keeps timers
    // that share one due time.
    due.emplace(std::chrono::steady_clock::now() + skipped + _delay, _token);
}

bool AISimulatedClock::WaitInPlace(const AIWorkerProgress& _worker, const CancellationToken& _token)
{
    for (;;)
    {
        // Runs before the flag is read, so a timer reached by the last skip ends the wait in this
        // round.
        FireDue();
        if (_worker.IsReady() || _token.IsCancellationRequested())
        {
            return true;
        }
        if (_worker.IsFinished())
        {
            SkipToNextTimer(); // nothing computes for this step any more
        }
        else
        {
            std::this_thread::sleep_for(poll);
        }
    }
}

void AISimulatedClock::FireDue()
{
    const std::lock_guard lock(mutex);
    const TimePoint now = std::chrono::steady_clock::now() + skipped;
    while (!due.empty() && due.begin()->first <= now)
    {
        due.begin()->second.Cancel();
        due.erase(due.begin());
    }
}

void AISimulatedClock::SkipToNextTimer()
{
    const std::lock_guard lock(mutex);
    if (due.empty())
    {
        throw std::logic_error("AISimulatedClock - a step waits for a flag that no timer will set");
    }
    const TimePoint now = std::chrono::steady_clock::now() + skipped;
    if (due.begin()->first > now)
    {
        // With the time at 1 s and the next timer at 10 s, the offset grows by 9 s and the next
        // FireDue finds that timer due.
        skipped += due.begin()->first - now;
    }
}

} // namespace Quorvel::Game::Tessik::Engine
