/*
 * Runs a timer as a coroutine on its parent component: sleep one interval, tick, check the flags,
 * repeat. Start and Resume launch such a routine, and Stop halts the latest one. Without a parent
 * no routine starts.
 */
#include "core/System/Timers/TimerBase.h"

#include <algorithm>

namespace Quorvel::Core::CoreSystem
{

TimerBase::~TimerBase()
{
    if (auto* parent = Parent.Get())
        for (Runtime::RoutineId routine : tickRoutines)
            parent->StopRoutine(routine);
}

void TimerBase::Start()
{
    elapseTime = 0.0;
    isStarted = true;
    RunTickRoutine();
}

void TimerBase::Resume()
{
    isPaused = false;
    // A tick routine still asleep from before the pause would go on beside the new one.
    if (auto* parent = Parent.Get())
        parent->StopRoutine(currentTickRoutine);
    RunTickRoutine();
}

void TimerBase::Stop()
{
    isStarted = false;
    if (auto* parent = Parent.Get())
        parent->StopRoutine(currentTickRoutine);
}

void TimerBase::Reset()
{
    Stop();
    Start();
}

Runtime::Routine TimerBase::Update()
{
    // Start leaves isPaused alone, so a timer started while paused ends its routine here and ticks
    // only after Resume.
    if (!isStarted || isPaused)
        co_return;
    for (;;)
    {
        co_await Runtime::WaitForSecondsRealtime{timerSpeed};
        Update(static_cast<double>(timerSpeed));
        // The tick itself may have stopped the timer, as a countdown does on reaching zero.
        if (!isStarted || isPaused)
            co_return;
    }
}

void TimerBase::RunTickRoutine()
{
    auto* parent = Parent.Get();
    if (!parent)
        return;
    // Dropping finished ids keeps repeated starts from growing the list.
    std::erase_if(tickRoutines,
                  [parent](Runtime::RoutineId _routine) { return !parent->IsRoutineRunning(_routine); });
    currentTickRoutine = parent->StartRoutine(Update());
    if (currentTickRoutine)
        tickRoutines.push_back(currentTickRoutine);
}

} // namespace Quorvel::Core::CoreSystem
