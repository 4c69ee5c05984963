/*
 * Hands the task's phase to GameplayManager and reports success in the same update, so the tree
 * moves straight on.
 */
#include "game/Engine/Gameplay/Phases/GameplayBTChangeGamePhaseAction.h"

#include "game/Engine/Gameplay/GameplayManager.h"

namespace Quorvel::Game::Tessik::Engine
{

BehaviourTree::TaskStatus GameplayBTChangeGamePhaseAction::OnUpdate()
{
    GameplayManager::Required().Phase(gameRules);
    return BehaviourTree::TaskStatus::Success;
}

} // namespace Quorvel::Game::Tessik::Engine
