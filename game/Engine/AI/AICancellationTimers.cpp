/*
 * Sets cancellation flags at their due times from one background thread that all timers share.
 * CancelAfter turns a delay into a steady-clock time and files it in a sorted map, whose earliest
 * entry the thread serves first. One mutex guards the map, the stop flag and the lazy start of the
 * thread; entries still pending at shutdown are dropped without firing.
 */
#include "game/Engine/AI/AICancellationTimers.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
class TimerThread
{
public:
    ~TimerThread()
    {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_one();
        if (thread.joinable())
        {
            thread.join();
        }
    }

    void Add(const CancellationToken& _token, std::chrono::steady_clock::time_point _due)
    {
        const std::lock_guard lock(mutex);
        if (!thread.joinable())
        {
            thread = std::thread([this] { Serve(); });
        }
        const bool earliest = due.empty() || _due < due.begin()->first;
        due.emplace(_due, _token);
        // With an entry due in 500 ms, a new one due in 200 ms must wake the thread or it would
        // fire late; one due in 800 ms need not, as the thread rereads the map after each firing.
        if (earliest)
        {
            changed.notify_one();
        }
    }

private:
    void Serve()
    {
        std::unique_lock lock(mutex);
        while (!stopping)
        {
            if (due.empty())
            {
                changed.wait(lock);
                continue;
            }
            const auto next = due.begin();
            if (std::chrono::steady_clock::now() < next->first)
            {
                // The wait may end through an earlier entry, a stop or a spurious wake-up, so the
                // loop starts over instead of firing. The key stays valid while unlocked: inserts
                // do not move multimap nodes and only this thread erases.
                changed.wait_until(lock, next->first);
                continue;
            }
            next->second.Cancel();
            due.erase(next);
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::multimap<std::chrono::steady_clock::time_point, CancellationToken> due;
    bool stopping = false;
    std::thread thread; // last: started lazily, joined before the rest goes
};

TimerThread& Timers()
{
    static TimerThread timers;
    return timers;
}
} // namespace

void AICancellationTimers::CancelAfter(const CancellationToken& _token, std::chrono::milliseconds _delay)
{
    Timers().Add(_token, std::chrono::steady_clock::now() + _delay);
}

} // namespace Quorvel::Game::Tessik::Engine
