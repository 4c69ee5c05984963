#include "game/Engine/AI/AIPoolThreadPriority.h"

#include <optional>

#if defined(__linux__)
#include <sched.h>
#endif

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
#if defined(__linux__)
// On Linux a policy set for pid 0 applies to the calling thread alone.
int CurrentPolicy()
{
    return sched_getscheduler(0);
}

bool SetPolicy(int _policy)
{
    const sched_param parameters{};
    return sched_setscheduler(0, _policy, &parameters) == 0;
}

constexpr int IdlePolicy = SCHED_IDLE;
#else
int CurrentPolicy()
{
    return -1;
}

bool SetPolicy(int)
{
    return false;
}

constexpr int IdlePolicy = -1;
#endif

// A worker's policy from before it joined the computer's arena, if the observer changed it.
thread_local std::optional<int> policyBeforeArena;
} // namespace

AIPoolThreadPriority::AIPoolThreadPriority(tbb::task_arena& _arena) : tbb::task_scheduler_observer(_arena)
{
    observe(true);
}

AIPoolThreadPriority::~AIPoolThreadPriority()
{
    observe(false);
}

void AIPoolThreadPriority::LowerCallingThread()
{
    if (!CallingThreadIsLowered())
    {
        SetPolicy(IdlePolicy);
    }
}

bool AIPoolThreadPriority::CallingThreadIsLowered()
{
    return CurrentPolicy() == IdlePolicy;
}

void AIPoolThreadPriority::on_scheduler_entry(bool _isWorker)
{
    // Threads that are not the pool's (the computer's own ones lower themselves) are left alone.
    if (!_isWorker || CallingThreadIsLowered())
    {
        return;
    }
    const int policy = CurrentPolicy();
    if (policy >= 0 && SetPolicy(IdlePolicy))
    {
        policyBeforeArena = policy;
    }
}

void AIPoolThreadPriority::on_scheduler_exit(bool _isWorker)
{
    if (!_isWorker || !policyBeforeArena)
    {
        return;
    }
    // Leaving the idle policy takes the right to raise a priority (RLIMIT_NICE or CAP_SYS_NICE);
    // without it the worker stays lowered: the computer is this process's only user of the pool.
    SetPolicy(*policyBeforeArena);
    policyBeforeArena.reset();
}

} // namespace Quorvel::Game::Tessik::Engine
