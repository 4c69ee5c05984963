#include "game/Engine/Input/PlayerSelectionBehaviour.h"

#include "game/Engine/Board/LevelPropsTileController.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Board/LevelPropsTileLineManger.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"

namespace Quorvel::Game::Tessik::Engine
{

void PlayerSelectionBehaviour::Awake()
{
    AttachToController(playerController.Get());
    Core::CoreSystem::IDeferedEventQueueManager& queue = DeferedEventQueueManagerRef();
    gamePieceSelectedEventHandlerToken =
        &queue.Subscribe(*playerController, playerController->GamePieceSelectedEvent, this,
                         &PlayerSelectionBehaviour::HandleSelected);
    gamePieceUnSelectedEventHandlerToken =
        &queue.Subscribe(*playerController, playerController->GamePieceUnSelectedEvent, this,
                         &PlayerSelectionBehaviour::HandleUnSelected);
    LevelPropsTileController& tiles = LevelPropsTileController::Required();
    tileSelectedEventHandlerToken =
        &queue.Subscribe(tiles, tiles.TileSelectedEvent, this, &PlayerSelectionBehaviour::HandleTileSelected);
    gamePieceMoveEventArgs.emplace(this);
}

void PlayerSelectionBehaviour::Init()
{
    playerMetaData->SeletedPiece = nullptr;
}

void PlayerSelectionBehaviour::HandleSelected(Runtime::EventSender, GamePieceSelectedEventArgs& _args)
{
    playerMetaData->SeletedPiece = _args.Selected();
}

void PlayerSelectionBehaviour::HandleUnSelected(Runtime::EventSender, GamePieceUnSelectedEventArgs& _args)
{
    // The motion unselects the piece on arrival, so a completed move clears the selection.
    if (playerMetaData->SeletedPiece && _args.UnSelected() == playerMetaData->SeletedPiece.Get())
    {
        playerMetaData->SeletedPiece = nullptr;
        playerMetaData->SelectedTile = nullptr;
    }
}

void PlayerSelectionBehaviour::HandleTileSelected(Runtime::EventSender, TileSelectedEventArgs& _args)
{
    // Only a press of this player's own moves its piece: a piece picked up while another was still
    // sliding stays selected into the opponent's turn, and must not follow the opponent's target.
    if (!playerMetaData->SeletedPiece || _args.Selector() != &playerController->Owner())
    {
        return;
    }
    // One move per turn: the turn ends when the sliding piece arrives, so no second piece sets off.
    if (const PlayerPropsGamePieceController* moving = playerMetaData->LastPlayedPiece.Get();
        moving != nullptr && moving->MetaData()->IsInMotion)
    {
        return;
    }
    LevelPropsTileData& target = *_args.Selected();
    gamePieceMoveEventArgs->SetDestination(this, LevelPropsTileLineManger::Required().PointPosition(target));
    gamePieceMoveEventArgs->SetTileData(this, &target);
    playerMetaData->SelectedTile = &target;
    playerMetaData->SeletedPiece->Move(this, *gamePieceMoveEventArgs);
}

} // namespace Quorvel::Game::Tessik::Engine
