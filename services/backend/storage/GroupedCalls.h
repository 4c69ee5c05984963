#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

namespace Tessik::Backend
{

// Calls from many threads, run in groups: a caller that finds fewer than maxRunning groups running
// takes every call waiting (its own among them, at most maxGroup) and runs them together on its
// thread; the others wait for the group that took theirs. No thread of its own and no timer: one
// caller alone runs alone at once, and groups grow only while others are running.
template <typename Call> class GroupedCalls
{
public:
    using Runner = std::function<void(std::span<Call* const>)>;

    GroupedCalls(int _maxRunning, std::size_t _minGroupBeside, std::size_t _maxGroup, Runner _run)
        : maxRunning(_maxRunning), minGroupBeside(_minGroupBeside), maxGroup(_maxGroup), run(std::move(_run))
    {
    }

    // Returns once _call's group has run. The runner reports each call's outcome in the call and
    // must not throw.
    void Run(Call& _call)
    {
        Waiting waiting(_call);
        std::unique_lock lock(mutex);
        queue.push_back(&waiting);
        while (!waiting.done)
        {
            if (!CanStart())
            {
                waiting.woken.wait(lock);
                continue;
            }
            const auto end = queue.begin() + static_cast<std::ptrdiff_t>(std::min(queue.size(), maxGroup));
            std::vector<Waiting*> group(queue.begin(), end);
            queue.erase(queue.begin(), end);
            ++running;
            if (CanStart())
                queue.front()->woken.notify_one(); // more than a group waits: another may start
            lock.unlock();
            std::vector<Call*> calls;
            calls.reserve(group.size());
            for (Waiting* member : group)
                calls.push_back(member->call);
            run(calls);
            lock.lock();
            --running;
            for (Waiting* member : group)
            {
                member->done = true;
                member->woken.notify_one();
            }
            // The first one still waiting leads the next group.
            if (!queue.empty())
                queue.front()->woken.notify_one();
        }
    }

private:
    // One group at once while few calls wait: a statement costs the database far more than a row.
    bool CanStart() const
    {
        return !queue.empty() && (running == 0 || (running < maxRunning && queue.size() >= minGroupBeside));
    }

    struct Waiting
    {
        explicit Waiting(Call& _call) : call(&_call) {}
        Call* call;
        bool done = false;
        std::condition_variable woken;
    };

    const int maxRunning;
    const std::size_t minGroupBeside;
    const std::size_t maxGroup;
    const Runner run;
    std::mutex mutex;
    std::vector<Waiting*> queue;
    int running = 0;
};

} // namespace Tessik::Backend
