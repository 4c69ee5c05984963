/*
 * Walks the children by a saved index, so one tick can finish several children and the next
 * resumes at the running one.
 */
#include "game/Engine/BehaviourTree/Sequence.h"

namespace Quorvel::Game::Tessik::BehaviourTree
{

Sequence::Sequence(std::vector<std::unique_ptr<Task>> _children) : children(std::move(_children)) {}

TaskStatus Sequence::OnUpdate()
{
    while (currentChild < children.size())
    {
        const TaskStatus status = children[currentChild]->Run();
        if (status == TaskStatus::Running)
        {
            return TaskStatus::Running;
        }
        if (status == TaskStatus::Failure)
        {
            currentChild = 0;
            return TaskStatus::Failure;
        }
        ++currentChild;
    }
    // Reached at once when there are no children, so an empty sequence succeeds.
    currentChild = 0;
    return TaskStatus::Success;
}

} // namespace Quorvel::Game::Tessik::BehaviourTree
