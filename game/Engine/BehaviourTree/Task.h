#pragma once

#include "game/Engine/BehaviourTree/TaskStatus.h"

#include <memory>
#include <span>

namespace Quorvel::Game::Tessik::BehaviourTree
{

// A node of a behaviour tree. Leaf tasks override OnUpdate; composites and decorators also expose their
// children so that the tree can wake every task once before its first tick.
class Task
{
public:
    virtual ~Task() = default;

    // Once, when the tree starts, before any task is ticked.
    virtual void OnAwake() {}
    // Each time the task starts a run: its first tick, or the first tick after it completed.
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    // When a run completes with success or failure.
    virtual void OnEnd() {}

    virtual std::span<const std::unique_ptr<Task>> Children() const { return {}; }

    // One tick with the start and end bookkeeping around OnUpdate.
    TaskStatus Run();

private:
    bool isRunning = false;
};

// A leaf that changes the world.
class Action : public Task
{
};

// A leaf that tests the world and answers success or failure.
class Conditional : public Task
{
};

} // namespace Quorvel::Game::Tessik::BehaviourTree
