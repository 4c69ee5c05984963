/*
 * Adds one board snapshot to the tile metadata for each turn-ended event of the gameplay
 * controller. Awake makes the subscription, and PlayersTurnManager::EndTurn reports the ended
 * turns to that same controller. Nothing here removes a snapshot, so the history grows by one
 * entry per event.
 */
#include "game/Engine/Recording/LevelPropsTilesStateRecorderBehaviour.h"

#include "game/Engine/Board/LevelPropsTileController.h"
#include "game/Engine/Board/LevelPropsTileMetaData.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Gameplay/GameplayController.h"
#include "game/Engine/Players/PlayersTurnManager.h"

namespace Quorvel::Game::Tessik::Engine
{

void LevelPropsTilesStateRecorderBehaviour::Awake()
{
    GameplayController& controller = GameplayController::Required();
    AttachToController(&controller);
    turnEndedEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
        controller, controller.TurnEndedEvent, this, &LevelPropsTilesStateRecorderBehaviour::HandleTurnEnded);
}

void LevelPropsTilesStateRecorderBehaviour::HandleTurnEnded(Runtime::EventSender, GameplayTurnEndedEventArgs&)
{
    TileStatesRecorder();
}

void LevelPropsTilesStateRecorderBehaviour::TileStatesRecorder()
{
    // The starting player is passed instead of the active one because the active player changes
    // each turn; this way all snapshots of a round are seen from one side and can be compared.
    LevelPropsTileController::Required().MetaData()->BoardStates.push_back(
        LevelPropsTilesManager::Required().CurrentBoardState(
            PlayersTurnManager::Required().StartingPlayer()));
}

} // namespace Quorvel::Game::Tessik::Engine
