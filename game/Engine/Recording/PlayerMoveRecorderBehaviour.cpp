/*
 * Keeps the list of points a single player has moved to. Awake subscribes to that player's own
 * turn-ended event, so the player reference must be set before then.
 */
#include "game/Engine/Recording/PlayerMoveRecorderBehaviour.h"

#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"

namespace Quorvel::Game::Tessik::Engine
{

void PlayerMoveRecorderBehaviour::Awake()
{
    AttachToController(playerController.Get());
    turnEndedEventHandlerToken =
        &DeferedEventQueueManagerRef().Subscribe(*playerController, playerController->TurnEndedEvent, this,
                                                 &PlayerMoveRecorderBehaviour::HandleTurnEnded);
}

void PlayerMoveRecorderBehaviour::HandleTurnEnded(Runtime::EventSender, PlayerTurnEndedEventArgs& _args)
{
    // The piece is the one EndTurn put into the arguments. Its move is complete by then, so its
    // tile is the destination and not the point it left; both the piece and its tile must be
    // present.
    playerController->MetaData()->PlayerMoves.push_back(
        _args.GamePiece()->MetaData()->TileData->CellPosition());
}

} // namespace Quorvel::Game::Tessik::Engine
