/*
 * Brackets OnUpdate with OnStart and OnEnd, using one flag to tell a fresh run from a resumed one.
 */
#include "game/Engine/BehaviourTree/Task.h"

namespace Quorvel::Game::Tessik::BehaviourTree
{

TaskStatus Task::Run()
{
    if (!isRunning)
    {
        isRunning = true;
        OnStart();
    }
    const TaskStatus status = OnUpdate();
    if (status != TaskStatus::Running)
    {
        isRunning = false;
        OnEnd();
    }
    return status;
}

} // namespace Quorvel::Game::Tessik::BehaviourTree
