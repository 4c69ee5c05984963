/*
 * Starts, resumes and stops coroutines kept in one vector in start order. Start and ResumeDue both
 * go through Step, which resumes a coroutine and then stores its next deadline or retires it.
 * Retiring empties an entry's handle but leaves the entry in place; only ResumeDue compacts, after
 * its loop, so the indices used by the loop and by Step stay valid while routines start or stop
 * others. A routine may stop itself from inside, which is why an executing entry is marked rather
 * than destroyed.
 */
#include "runtime/loop/RoutineScheduler.h"

#include "runtime/log/Log.h"

#include <algorithm>
#include <string>

namespace Runtime
{

namespace
{

// Sixty steps of 1/60 s add up to a hair under one second in binary floating point; a wait of one
// second must still end on the sixtieth frame.
constexpr double waitTolerance = 1e-9;

constexpr std::size_t npos = static_cast<std::size_t>(-1);

} // namespace

RoutineScheduler::RoutineScheduler(const FrameTime& frameTime) : time(frameTime) {}

RoutineScheduler::~RoutineScheduler()
{
    for (Entry& entry : entries)
        if (entry.handle)
            entry.handle.destroy();
}

RoutineId RoutineScheduler::Start(const void* host, Routine routine)
{
    // Ids count up from 1, since 0 is the empty id.
    RoutineId id{nextId++};
    entries.push_back({routine.Release(), host, id, RoutineWait::Kind::NextFrame, 0.0, 0, false, false});
    std::size_t index = entries.size() - 1;
    Step(index);
    // An empty handle here means Step already retired the routine, so its id would name nothing.
    return entries[index].handle ? id : RoutineId{};
}

bool RoutineScheduler::Stop(RoutineId id)
{
    std::size_t index = IndexOf(id);
    if (index == npos || entries[index].stopRequested)
        return false;
    Entry& entry = entries[index];
    if (entry.executing)
        entry.stopRequested = true; // destroyed when it next suspends, not under its own feet
    else
        Retire(entry);
    return true;
}

void RoutineScheduler::StopAll(const void* host)
{
    for (Entry& entry : entries)
    {
        if (!entry.handle || entry.host != host)
            continue;
        if (entry.executing)
            entry.stopRequested = true;
        else
            Retire(entry);
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const
{
    std::size_t index = IndexOf(id);
    return index != npos && !entries[index].stopRequested;
}

std::size_t RoutineScheduler::RunningCount() const
{
    return static_cast<std::size_t>(std::count_if(
        entries.begin(), entries.end(), [](const Entry& e) { return e.handle && !e.stopRequested; }));
}

void RoutineScheduler::ResumeDue()
{
    // Only entries present at the start; later ones began their wait in this frame anyway.
    const std::size_t count = entries.size();
    // Indexing rather than iterating survives the reallocation that a Start inside a routine can
    // cause.
    for (std::size_t i = 0; i < count; ++i)
        if (entries[i].handle && !entries[i].executing && IsDue(entries[i]))
            Step(i);
    if (retired > 0)
        Compact();
}

std::size_t RoutineScheduler::IndexOf(RoutineId id) const
{
    if (!id)
        return npos;
    // A retired entry keeps its id until compaction, so the handle must be checked too.
    auto it =
        std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id && e.handle; });
    return it == entries.end() ? npos : static_cast<std::size_t>(it - entries.begin());
}

bool RoutineScheduler::IsDue(const Entry& entry) const
{
    // Holds even for a zero wait: one begun in frame 10 resumes in frame 11 at the earliest.
    if (time.FrameCount() <= entry.waitFrame)
        return false;
    switch (entry.kind)
    {
    case RoutineWait::Kind::NextFrame:
        return true;
    case RoutineWait::Kind::ScaledSeconds:
        return time.Time() + waitTolerance >= entry.resumeAt;
    case RoutineWait::Kind::RealtimeSeconds:
        return time.UnscaledTime() + waitTolerance >= entry.resumeAt;
    }
    return false;
}

void RoutineScheduler::Step(std::size_t index)
{
    entries[index].executing = true;
    Routine::Handle handle = entries[index].handle;
    handle.resume();
    // The routine may have started others, so the vector may have moved: look the entry up again.
    Entry& entry = entries[index];
    entry.executing = false;
    if (handle.done() || entry.stopRequested)
    {
        // The failure lives in the coroutine frame, so it must be read before Retire destroys that
        // frame.
        if (handle.done() && handle.promise().failure)
        {
            try
            {
                std::rethrow_exception(handle.promise().failure);
            }
            catch (const std::exception& e)
            {
                Log::Error(std::string("A routine threw and was stopped: ") + e.what());
            }
            catch (...)
            {
                Log::Error("A routine threw and was stopped");
            }
        }
        Retire(entry);
        return;
    }
    const RoutineWait& wait = handle.promise().wait;
    entry.kind = wait.kind;
    entry.waitFrame = time.FrameCount();
    // A 0.5 s scaled wait begun at time 2.0 gets resumeAt 2.5. NextFrame gets a value too, but
    // IsDue ignores it.
    entry.resumeAt =
        (wait.kind == RoutineWait::Kind::RealtimeSeconds ? time.UnscaledTime() : time.Time()) + wait.seconds;
}

// The entry must hold a suspended coroutine; afterwards IndexOf no longer finds it because the
// handle is empty.
void RoutineScheduler::Retire(Entry& entry)
{
    entry.handle.destroy();
    entry.handle = {};
    entry.stopRequested = false;
    ++retired;
}

void RoutineScheduler::Compact()
{
    // Survivors keep their relative order, so resuming stays in start order.
    std::erase_if(entries, [](const Entry& e) { return !e.handle; });
    retired = 0;
}

} // namespace Runtime
