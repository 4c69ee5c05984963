#pragma once

#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_scheduler_observer.h>

namespace Quorvel::Game::Tessik::Engine
{

// Runs the computer's threads in the machine's idle time: Linux's SCHED_IDLE policy, which the
// kernel preempts at once for any ordinary thread that wakes, the frame loop's included. A lower
// nice value was not enough: a waking main thread waited out a worker's time slice (about 5 ms a
// frame on 13 cores). A pool worker stays lowered once it has joined the computer's arena: given
// its priority back on leaving, it spun there for more work at the main thread's priority, with the
// same effect. The computer is the process's only user of the pool. Linux only; elsewhere it does
// nothing.
class AIPoolThreadPriority final : public tbb::task_scheduler_observer
{
public:
    // Lowers each pool worker that joins _arena, for good.
    explicit AIPoolThreadPriority(tbb::task_arena& _arena);
    ~AIPoolThreadPriority() override;
    AIPoolThreadPriority(const AIPoolThreadPriority&) = delete;
    AIPoolThreadPriority& operator=(const AIPoolThreadPriority&) = delete;

    // For a thread the computer owns for its whole life: lowered for good.
    static void LowerCallingThread();
    // Whether the calling thread runs in idle time only.
    static bool CallingThreadIsLowered();

    void on_scheduler_entry(bool _isWorker) override;
};

} // namespace Quorvel::Game::Tessik::Engine
