/*
 * Wakes the tasks depth first, each parent before its children, then ticks the root until its
 * status is final.
 */
#include "game/Engine/BehaviourTree/Tree.h"

namespace Quorvel::Game::Tessik::BehaviourTree
{
namespace
{

void Awake(Task& _task)
{
    _task.OnAwake();
    for (const std::unique_ptr<Task>& child : _task.Children())
    {
        Awake(*child);
    }
}

} // namespace

Tree::Tree(std::unique_ptr<Task> _root) : root(std::move(_root)) {}

void Tree::Start()
{
    if (isStarted)
    {
        return;
    }
    isStarted = true;
    Awake(*root);
}

TaskStatus Tree::Tick()
{
    // Before Start this yields Inactive; after completion it keeps yielding the final status.
    if (!isStarted || IsCompleted())
    {
        return status;
    }
    status = root->Run();
    return status;
}

} // namespace Quorvel::Game::Tessik::BehaviourTree
