#include "game/Engine/AI/AIPoolThreadPriority.h"

#include <optional>

#if defined(__linux__)
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
#if defined(__linux__)
// On Linux a nice value set for a thread id applies to that thread alone.
std::optional<int> CurrentNice()
{
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    return errno == 0 ? std::optional(nice) : std::nullopt;
}

bool SetNice(int _nice)
{
    return setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), _nice) == 0;
}
#else
std::optional<int> CurrentNice()
{
    return std::nullopt;
}

bool SetNice(int)
{
    return false;
}
#endif

// A worker's nice value from before it joined the computer's arena, if the observer changed it.
thread_local std::optional<int> niceBeforeArena;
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
    const std::optional<int> nice = CurrentNice();
    if (nice && *nice < NiceValue)
    {
        SetNice(NiceValue);
    }
}

void AIPoolThreadPriority::on_scheduler_entry(bool _isWorker)
{
    // Threads that are not the pool's (the computer's own ones lower themselves) are left alone.
    if (!_isWorker)
    {
        return;
    }
    const std::optional<int> nice = CurrentNice();
    if (nice && *nice < NiceValue && SetNice(NiceValue))
    {
        niceBeforeArena = nice;
    }
}

void AIPoolThreadPriority::on_scheduler_exit(bool _isWorker)
{
    if (!_isWorker || !niceBeforeArena)
    {
        return;
    }
    // Without the right to raise a priority (RLIMIT_NICE) the worker stays lowered: the computer
    // is this process's only user of the thread pool.
    SetNice(*niceBeforeArena);
    niceBeforeArena.reset();
}

} // namespace Quorvel::Game::Tessik::Engine
