/*
 * Receives the player's presses through the deferred queue, looks for a selectable piece under the
 * point and announces the result twice, on the piece itself and on the player's controller. The
 * remembered last selection decides whether another piece must be unselected as well. The two
 * arguments objects are created once in Awake and refilled for each press.
 */
#include "game/Engine/Input/PlayerPropsGamePiecesInputManager.h"

#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Gameplay/Phases/GameplayGameRules.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Pieces/PlayerPropsGamePiecesManager.h"
#include "game/Engine/Players/PlayerController.h"

namespace Quorvel::Game::Tessik::Engine
{

void PlayerPropsGamePiecesInputManager::Awake()
{
    ManagerBase::Awake();
    mouseDownEventHandlerToken =
        &DeferedEventQueueManagerRef().Subscribe(*playerController, playerController->MouseDownEvent, this,
                                                 &PlayerPropsGamePiecesInputManager::HandleMouseDown);
    gamePieceSelectedEventArgs.emplace(this);
    gamePieceUnSelectedEventArgs.emplace(this);
}

void PlayerPropsGamePiecesInputManager::HandleMouseDown(Runtime::EventSender,
                                                        PlayerInputMouseDownEventArgs& _args)
{
    CheckClickPosition(_args.MousePosition());
}

PlayerPropsGamePieceController*
PlayerPropsGamePiecesInputManager::FindSelectablePiece(Runtime::Vector3 _touchPos) const
{
    const IGamePhase* phase = GameplayManager::Required().Phase();
    // Before the first phase is written there is none, and only spare pieces can be selected.
    const bool allowOnBoardPieceMovement = phase != nullptr && phase->GameRules().AllowOnBoardPieceMovement;
    // Where selectable pieces overlap, the first in Pieces order wins.
    for (const Runtime::Ref<PlayerPropsGamePieceController>& piece : gamePiecesManager->Pieces)
    {
        if (!piece->Collider()->OverlapPoint({_touchPos.x, _touchPos.y}))
        {
            continue;
        }
        // The walk goes on past a deployed piece that may not move, so a spare one under it is found.
        if (piece->MetaData()->TileData == nullptr || allowOnBoardPieceMovement)
        {
            return piece.Get();
        }
    }
    return nullptr;
}

bool PlayerPropsGamePiecesInputManager::CheckClickPosition(Runtime::Vector3 _touchPos)
{
    PlayerPropsGamePieceController* hit = FindSelectablePiece(_touchPos);
    // A miss raises nothing and keeps the earlier selection.
    if (hit == nullptr)
    {
        return false;
    }
    Runtime::GameObject* selector = &playerController->Owner();
    gamePieceSelectedEventArgs->SetSelector(this, selector);
    gamePieceSelectedEventArgs->SetSelected(this, hit);
    hit->Selected(this, *gamePieceSelectedEventArgs);
    playerController->GamePieceSelected(this, *gamePieceSelectedEventArgs);
    // The new piece is announced before the old one is released. PlayerSelectionBehaviour clears
    // its selection only when the unselected piece is the stored one, so with B stored,
    // unselecting A leaves B selected. Pressing the same piece again repeats the selection without
    // an unselect.
    if (lastSeletcted && lastSeletcted.Get() != hit)
    {
        gamePieceUnSelectedEventArgs->SetUnSelector(this, selector);
        gamePieceUnSelectedEventArgs->SetUnSelected(this, lastSeletcted);
        lastSeletcted->UnSelected(this, *gamePieceUnSelectedEventArgs);
        playerController->GamePieceUnSelected(this, *gamePieceUnSelectedEventArgs);
    }
    lastSeletcted = hit;
    return true;
}

} // namespace Quorvel::Game::Tessik::Engine
