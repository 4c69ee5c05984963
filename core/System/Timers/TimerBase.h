#pragma once

#include "core/System/Timers/ITimer.h"
#include "runtime/loop/Routine.h"
#include "runtime/loop/RoutineId.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"

#include <vector>

namespace Quorvel::Core::CoreSystem
{

// A timer that ticks on a routine hosted by its parent component, once every TimerSpeed seconds of
// real time (so it keeps counting while the time scale is 0). Each tick adds exactly TimerSpeed,
// however late the routine wakes: the timer counts ticks, not measured time. The first tick comes
// one interval after Start. Ticking ends when the parent is disabled, deactivated or destroyed.
//
// Start does not stop a routine that is still running: starting a running timer again without Stop
// leaves two routines ticking it.
class TimerBase : public ITimer
{
public:
    explicit TimerBase(Runtime::Component& _parent) : Parent(&_parent) {}
    TimerBase(const TimerBase&) = delete;
    TimerBase& operator=(const TimerBase&) = delete;
    // Stops every routine still ticking this timer.
    ~TimerBase() override;

    double ElapseTime() const { return elapseTime; }
    bool IsStarted() const { return isStarted; }
    bool IsPaused() const { return isPaused; }
    float TimerSpeed() const { return timerSpeed; }
    void TimerSpeed(float _timerSpeed) { timerSpeed = _timerSpeed; }

    void Start() override;
    void Pause() override { isPaused = true; }
    void Resume() override;
    void Stop() override;
    void Reset() override;

protected:
    // A new tick routine for this timer, not yet running.
    virtual Runtime::Routine Update();
    // One tick of _step seconds.
    virtual void Update(double _step) { elapseTime += _step; }

    Runtime::Ref<Runtime::Component> Parent;

private:
    void RunTickRoutine();

    Runtime::RoutineId currentTickRoutine;
    // Every routine this timer started that may still run, so the destructor can stop them.
    std::vector<Runtime::RoutineId> tickRoutines;
    double elapseTime = 0.0;
    bool isStarted = false;
    bool isPaused = false;
    float timerSpeed = 1.0f;
};

} // namespace Quorvel::Core::CoreSystem
