#pragma once

#include "core/System/Timers/CountDownTimerCompletedEventArgs.h"
#include "core/System/Timers/TimerBase.h"
#include "runtime/events/Event.h"

namespace Quorvel::Core::CoreSystem
{

// Counts Duration down by one interval per tick and raises CountDownCompletedEvent once, at the tick
// that brings it to zero or below (a zero or negative duration completes at the first tick).
// IsCompleted stays true from then until the next Start, so consumers may poll it.
class CountDownTimer : public TimerBase
{
public:
    explicit CountDownTimer(Runtime::Component& _parent) : TimerBase(_parent) {}
    CountDownTimer(Runtime::Component& _parent, double _duration)
        : TimerBase(_parent), duration(_duration), initializedDuration(_duration)
    {
    }

    // Raised inside the tick, with the timer as sender.
    Runtime::Event<CountDownTimerCompletedEventArgs> CountDownCompletedEvent;

    double Duration() const { return duration; }
    double InitializedDuration() const { return initializedDuration; }
    bool IsCompleted() const { return isCompleted; }

    // Counts down from InitializedDuration again.
    void Start() override;
    using TimerBase::Reset;
    void Reset(double _duration);

protected:
    using TimerBase::Update;
    void Update(double _step) override;

private:
    double duration = 0.0;
    double initializedDuration = 0.0;
    bool isCompleted = false;
};

} // namespace Quorvel::Core::CoreSystem
