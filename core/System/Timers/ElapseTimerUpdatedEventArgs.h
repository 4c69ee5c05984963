/*
 * Carries a timer's elapsed time and tick interval to event handlers in an object that can be
 * refilled. The setters pass their caller to CheckOwner before writing, while the getters ask for
 * no caller.
 */
#pragma once

#include "core/System/Events/MutableEventArgs.h"

namespace Quorvel::Core::CoreSystem
{

class ElapseTimerUpdatedEventArgs : public MutableEventArgs
{
public:
    explicit ElapseTimerUpdatedEventArgs(ObjectReference _owner) : MutableEventArgs(_owner) {}
    ElapseTimerUpdatedEventArgs(ObjectReference _owner, double _elapseTime)
        : MutableEventArgs(_owner), elapseTime(_elapseTime)
    {
    }
    ElapseTimerUpdatedEventArgs(ObjectReference _owner, double _elapseTime, float _timerspeed)
        : MutableEventArgs(_owner), elapseTime(_elapseTime), timerSpeed(_timerspeed)
    {
    }

    double ElapseTime() const { return elapseTime; }
    float TimerSpeed() const { return timerSpeed; }

    void SetElapseTime(ObjectReference _caller, double _elapseTime)
    {
        // Comes before the write, so a check that throws leaves the old value in place.
        CheckOwner(_caller);
        elapseTime = _elapseTime;
    }
    void SetTimerSpeed(ObjectReference _caller, float _timerspeed)
    {
        CheckOwner(_caller);
        timerSpeed = _timerspeed;
    }

private:
    double elapseTime = 0.0;
    // Seconds between ticks as ElapseTimer fills it, so a larger value means slower ticking.
    float timerSpeed = 0.0f;
};

} // namespace Quorvel::Core::CoreSystem
