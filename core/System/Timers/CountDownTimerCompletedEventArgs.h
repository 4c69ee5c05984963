#pragma once

#include "core/System/Events/EventArgs.h"

namespace Quorvel::Core::CoreSystem
{

// Made anew for each completion, so a deferred subscriber gets its own copy.
class CountDownTimerCompletedEventArgs : public EventArgs
{
public:
    explicit CountDownTimerCompletedEventArgs(double _elapseTime) : ElapseTime(_elapseTime) {}

    double ElapseTime;
};

} // namespace Quorvel::Core::CoreSystem
