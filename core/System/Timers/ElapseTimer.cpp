/*
 * Adds the step first and then fills the shared arguments, so handlers see a total that includes
 * the current tick.
 */
#include "core/System/Timers/ElapseTimer.h"

namespace Quorvel::Core::CoreSystem
{

void ElapseTimer::Update(double _step)
{
    TimerBase::Update(_step);
    elapseTimerUpdatedEventArgs.SetElapseTime(this, ElapseTime());
    elapseTimerUpdatedEventArgs.SetTimerSpeed(this, TimerSpeed());
    if (TimerUpatedEvent.HasSubscribers())
        TimerUpatedEvent.Raise(this, elapseTimerUpdatedEventArgs);
}

} // namespace Quorvel::Core::CoreSystem
