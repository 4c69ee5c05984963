/*
 * Caches the all-deployed answer at each turn end, so that the tree's polling in OnUpdate only
 * reads a flag and does not walk the pieces.
 */
#include "game/Engine/Gameplay/Phases/GameplayBTAllPiecesDeployedCondition.h"

#include "game/Engine/Gameplay/GameplayController.h"
#include "game/Engine/Gameplay/LiveBoardRules.h"

namespace Quorvel::Game::Tessik::Engine
{

GameplayBTAllPiecesDeployedCondition::~GameplayBTAllPiecesDeployedCondition()
{
    // The tree may outlive the scene's hub (both go with the scene, in any order).
    if (isSubscribed)
    {
        // Instance, not Required, because the hub may already be gone here.
        if (GameplayController* controller = GameplayController::Instance())
        {
            controller->TurnEndedEvent.Unsubscribe(turnEndedHandler);
        }
    }
}

void GameplayBTAllPiecesDeployedCondition::OnAwake()
{
    GameplayController::Required().TurnEndedEvent.Subscribe(turnEndedHandler);
    isSubscribed = true;
}

BehaviourTree::TaskStatus GameplayBTAllPiecesDeployedCondition::OnUpdate()
{
    // Fails until the first turn end has been handled, as the flag starts false.
    return areAllGamePiecesDeployed ? BehaviourTree::TaskStatus::Success : BehaviourTree::TaskStatus::Failure;
}

void GameplayBTAllPiecesDeployedCondition::HandleTurnEnded(Runtime::EventSender, GameplayTurnEndedEventArgs&)
{
    areAllGamePiecesDeployed = LiveBoardRules::AreAllGamePiecesDeployed();
}

} // namespace Quorvel::Game::Tessik::Engine
