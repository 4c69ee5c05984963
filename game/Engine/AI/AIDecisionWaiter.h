#pragma once

#include "game/Engine/AI/AIPublishedResult.h"
#include "game/Engine/AI/CancellationToken.h"
#include "runtime/loop/Routine.h"

namespace Quorvel::Game::Tessik::Engine
{

// How a decision step waits between two looks at its worker's result and its flag: the game
// suspends the routine until the next frame; the arena blocks in place on its simulated clock.
class AIDecisionWaiter
{
public:
    virtual ~AIDecisionWaiter() = default;
    // True when it has waited in place until the step has its result or its flag is set; false
    // when the routine is to suspend until the next frame instead.
    virtual bool WaitInPlace(const AIWorkerProgress& _worker, const CancellationToken& _token) = 0;

    // The game's wait: one frame, on the machine's clock.
    static AIDecisionWaiter& NextFrame();
};

// co_await AIWaitStep{...}: one wait of a decision step, as its waiter decides.
struct AIWaitStep
{
    AIDecisionWaiter& waiter;
    const AIWorkerProgress& worker;
    const CancellationToken& token;

    bool await_ready() const { return waiter.WaitInPlace(worker, token); }
    void await_suspend(Runtime::Routine::Handle _routine) const noexcept
    {
        _routine.promise().wait = {Runtime::RoutineWait::Kind::NextFrame, 0.0};
    }
    void await_resume() const noexcept {}
};

} // namespace Quorvel::Game::Tessik::Engine
