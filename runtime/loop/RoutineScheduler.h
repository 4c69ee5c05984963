#pragma once

#include "runtime/loop/FrameTime.h"
#include "runtime/loop/Routine.h"
#include "runtime/loop/RoutineId.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Runtime
{

// Runs the routines of one world. Each routine has a host (the component that started it; an opaque
// key here) so that all of a host's routines can be stopped when it is disabled or destroyed.
// Stopping destroys the coroutine frame, which runs its locals' destructors; a routine that stops
// itself (or its host) is destroyed as soon as it next suspends. Steady-state resuming allocates
// nothing: entries live in one vector that is compacted in place.
class RoutineScheduler
{
public:
    explicit RoutineScheduler(const FrameTime& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. Returns an empty id if it finished (or failed)
    // without waiting.
    RoutineId Start(const void* host, Routine routine);
    // False when the routine had already finished or been stopped.
    bool Stop(RoutineId id);
    void StopAll(const void* host);
    bool IsRunning(RoutineId id) const;
    std::size_t RunningCount() const;

    // The frame's routine step: resumes every routine whose wait is over, in the order they were
    // started. A routine started during this step first resumes in a later frame.
    void ResumeDue();

private:
    struct Entry
    {
        Routine::Handle handle;
        const void* host;
        RoutineId id;
        RoutineWait::Kind kind;
        double resumeAt;
        std::uint64_t waitFrame; // frame in which the wait began; never resumed in that frame
        bool executing;
        bool stopRequested;
    };

    std::size_t IndexOf(RoutineId id) const;
    bool IsDue(const Entry& entry) const;
    // Resumes entries[index] once and then either re-arms its wait or retires it.
    void Step(std::size_t index);
    void Retire(Entry& entry);
    void Compact();

    const FrameTime& time;
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
    std::size_t retired = 0;
};

} // namespace Runtime
