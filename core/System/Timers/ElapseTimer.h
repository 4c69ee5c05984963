#pragma once

#include "core/System/Timers/ElapseTimerUpdatedEventArgs.h"
#include "core/System/Timers/TimerBase.h"
#include "runtime/events/Event.h"

namespace Quorvel::Core::CoreSystem
{

// Raises TimerUpatedEvent at every tick with the time counted since Start. The arguments object is
// the timer's own and is refilled at every tick, so read it in the handler.
class ElapseTimer : public TimerBase
{
public:
    explicit ElapseTimer(Runtime::Component& _parent) : TimerBase(_parent), elapseTimerUpdatedEventArgs(this)
    {
    }

    // Raised inside the tick, with the timer as sender.
    Runtime::Event<ElapseTimerUpdatedEventArgs> TimerUpatedEvent;

protected:
    using TimerBase::Update;
    void Update(double _step) override;

private:
    ElapseTimerUpdatedEventArgs elapseTimerUpdatedEventArgs;
};

} // namespace Quorvel::Core::CoreSystem
