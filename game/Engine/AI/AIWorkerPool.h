#pragma once

#include <functional>

namespace Quorvel::Game::Tessik::Engine
{

// Where a computer decision's heavy work runs: tasks on the thread pool, never on the caller's
// thread. A task that outlives its decision's time-out runs on (pruned by its flag) and its
// result is dropped; WaitIdle lets a program or a test wait for such stragglers before it ends.
class AIWorkerPool
{
public:
    // Runs _work on a new thread of its own; _work computes through RunInPool.
    static void Enqueue(std::function<void()> _work);
    // Runs _compute in the thread pool, with the calling thread as one of its workers; returns
    // when it is done and passes on what it throws.
    static void RunInPool(const std::function<void()>& _compute);
    static void WaitIdle();
};

} // namespace Quorvel::Game::Tessik::Engine
