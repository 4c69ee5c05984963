#include "core/System/Timers/CountDownTimer.h"

namespace Quorvel::Core::CoreSystem
{

void CountDownTimer::Start()
{
    isCompleted = false;
    duration = initializedDuration;
    TimerBase::Start();
}

void CountDownTimer::Reset(double _duration)
{
    duration = initializedDuration = _duration;
    Reset();
}

void CountDownTimer::Update(double _step)
{
    TimerBase::Update(_step);
    // A tick that was already asleep when the timer paused adds to ElapseTime but not to the count-down.
    if (!IsStarted() || isCompleted || IsPaused())
        return;
    duration -= _step;
    if (duration > 0.0)
        return;
    isCompleted = true;
    Stop();
    CountDownTimerCompletedEventArgs args(ElapseTime());
    if (CountDownCompletedEvent.HasSubscribers())
        CountDownCompletedEvent.Raise(this, args);
}

} // namespace Quorvel::Core::CoreSystem
