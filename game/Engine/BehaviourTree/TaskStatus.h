#pragma once

namespace Quorvel::Game::Tessik::BehaviourTree
{

// What a task reports after one tick. Inactive is what a task that has not run yet reports.
enum class TaskStatus
{
    Inactive,
    Failure,
    Success,
    Running,
};

} // namespace Quorvel::Game::Tessik::BehaviourTree
