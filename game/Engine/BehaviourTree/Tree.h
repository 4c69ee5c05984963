#pragma once

#include "game/Engine/BehaviourTree/Task.h"

#include <memory>

namespace Quorvel::Game::Tessik::BehaviourTree
{

// A tree of tasks that runs once: Start wakes every task, each Tick runs the root until it completes, and
// ticks after completion do nothing (the tree does not restart).
class Tree
{
public:
    explicit Tree(std::unique_ptr<Task> _root);

    void Start();
    TaskStatus Tick();

    bool IsStarted() const { return isStarted; }
    bool IsCompleted() const { return status == TaskStatus::Success || status == TaskStatus::Failure; }
    TaskStatus Status() const { return status; }

private:
    std::unique_ptr<Task> root;
    bool isStarted = false;
    TaskStatus status = TaskStatus::Inactive;
};

} // namespace Quorvel::Game::Tessik::BehaviourTree
