/*
 * Turns a child's failure into Running, so the child begins a fresh run at the next tick.
 */
#include "game/Engine/BehaviourTree/UntilSuccess.h"

namespace Quorvel::Game::Tessik::BehaviourTree
{

UntilSuccess::UntilSuccess(std::unique_ptr<Task> _child) : child(std::move(_child)) {}

TaskStatus UntilSuccess::OnUpdate()
{
    return child->Run() == TaskStatus::Success ? TaskStatus::Success : TaskStatus::Running;
}

} // namespace Quorvel::Game::Tessik::BehaviourTree
