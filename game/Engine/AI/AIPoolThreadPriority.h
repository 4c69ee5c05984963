#pragma once

#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_scheduler_observer.h>

namespace Quorvel::Game::Tessik::Engine
{

// Runs the computer's threads at a lower scheduling priority than the main thread. The work
// keeps every core while the frame loop sleeps, yet on a machine with few cores the kernel hands
// the frame loop a core as soon as it wakes instead of after a worker's time slice. Linux only
// (thread nice values); elsewhere it does nothing.
class AIPoolThreadPriority final : public tbb::task_scheduler_observer
{
public:
    // The value of the nice command: the computer still gets every idle core, but a waking main
    // thread (nice 0) weighs about nine times as much and preempts it at once.
    static constexpr int NiceValue = 10;

    // Lowers each pool worker that joins _arena and gives it back its priority when it leaves.
    explicit AIPoolThreadPriority(tbb::task_arena& _arena);
    ~AIPoolThreadPriority() override;
    AIPoolThreadPriority(const AIPoolThreadPriority&) = delete;
    AIPoolThreadPriority& operator=(const AIPoolThreadPriority&) = delete;

    // For a thread the computer owns for its whole life: lowered for good.
    static void LowerCallingThread();

    void on_scheduler_entry(bool _isWorker) override;
    void on_scheduler_exit(bool _isWorker) override;
};

} // namespace Quorvel::Game::Tessik::Engine
