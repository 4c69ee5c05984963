/*
 * Books a move on the board first and animates it afterwards. HandleMove relinks the piece and its
 * points and sets IsInMotion, BehaviourUpdate slides the piece while that flag is set, and
 * DestinationArrived clears it and raises the closing events. The flag and the target live in the
 * piece's metadata, while the event arguments built once in Awake are reused for every arrival.
 */
#include "game/Engine/Pieces/PlayerPropsGamePieceMotionBehaviour.h"

#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"

namespace Quorvel::Game::Tessik::Engine
{

void PlayerPropsGamePieceMotionBehaviour::Awake()
{
    AttachToController(gamePieceController.Get());
    moveEventHandlerToken =
        &DeferedEventQueueManagerRef().Subscribe(*gamePieceController, gamePieceController->MoveEvent, this,
                                                 &PlayerPropsGamePieceMotionBehaviour::HandleMove);
    // Fixed for the piece's life.
    gamePieceUnSelectedEventArgs.emplace(this, &Owner(), gamePieceController);
    gamePieceMoveCompletedEventArgs.emplace(this, playerController, gamePieceController);
}

void PlayerPropsGamePieceMotionBehaviour::Init()
{
    PlayerPropsGamePieceMetaData& metaData = *gamePieceController->MetaData();
    metaData.IsInMotion = false;
    metaData.Destination = Transform().Position();
}

void PlayerPropsGamePieceMotionBehaviour::HandleMove(Runtime::EventSender, GamePieceMoveEventArgs& _args)
{
    PlayerPropsGamePieceMetaData& metaData = *gamePieceController->MetaData();
    if (metaData.IsInMotion)
    {
        // An order that comes during a move is dropped, not queued, so the first target stands.
        return;
    }
    metaData.IsInMotion = true;
    metaData.Destination = _args.Destination();
    // The board changes when the move starts, not when the piece arrives.
    if (metaData.TileData != nullptr)
    {
        // Clearing the old point before filling the new one keeps the point occupied when both are
        // the same. A spare piece has no old point to clear.
        metaData.TileData->GamePiece(nullptr);
    }
    metaData.TileData = _args.TileData();
    metaData.TileData->GamePiece(gamePieceController);
    playerController->MetaData()->LastPlayedPiece = gamePieceController;
}

void PlayerPropsGamePieceMotionBehaviour::BehaviourUpdate()
{
    PlayerPropsGamePieceBehaviourBase::BehaviourUpdate();
    PlayerPropsGamePieceMetaData& metaData = *gamePieceController->MetaData();
    if (!metaData.IsInMotion)
    {
        return;
    }
    // The step limit scales with frame time: at speed 2 a frame of 0.05 seconds allows 0.1 units.
    const Runtime::Vector3 next = Runtime::Vector3::MoveTowards(Transform().Position(), metaData.Destination,
                                                                World().Time().DeltaTime() * speed);
    Transform().Position(next);
    if (Runtime::Vector3::Approximately(next, metaData.Destination))
    {
        DestinationArrived();
    }
}

void PlayerPropsGamePieceMotionBehaviour::DestinationArrived()
{
    // Cleared before the events go out, so that a move ordered in response is not turned away by
    // HandleMove.
    gamePieceController->MetaData()->IsInMotion = false;
    gamePieceController->UnSelected(this, *gamePieceUnSelectedEventArgs);
    playerController->GamePieceUnSelected(this, *gamePieceUnSelectedEventArgs);
    // Raised last, so that both unselect events precede the one that ends the turn.
    gamePieceController->MoveCompleted(this, *gamePieceMoveCompletedEventArgs);
}

} // namespace Quorvel::Game::Tessik::Engine
