#include "game/Engine/AI/AIPoolThreadPriority.h"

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
    if (_isWorker)
    {
        LowerCallingThread();
    }
}

} // namespace Quorvel::Game::Tessik::Engine
