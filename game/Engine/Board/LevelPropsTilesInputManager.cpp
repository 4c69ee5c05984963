/*
 * Sorts each press on the board into a legal move target, an illegal move or the picking up of an
 * own piece. Presses arrive through the handlers subscribed in Start, and CheckClickPosition
 * judges them by the player's selected piece and the current phase. The outcome leaves as events
 * on the two hubs; no piece is moved here. The point pressed last is shared by all players, so one
 * player's press can clear another's tint.
 */
#include "game/Engine/Board/LevelPropsTilesInputManager.h"

#include "game/Engine/Board/LevelPropsTile.h"
#include "game/Engine/Board/LevelPropsTileController.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Common/CellConversion.h"
#include "game/Engine/Gameplay/GameplayController.h"
#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Gameplay/Phases/GamePhaseOnBoard.h"
#include "game/Engine/GameplayHelpers.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "runtime/object/GameObject.h"

#include <algorithm>

namespace Quorvel::Game::Tessik::Engine
{

void LevelPropsTilesInputManager::OnSingletonAwake()
{
    tilemapCollider = Owner().GetComponentInChildren<Runtime::TilemapCollider2D>(true);
    // Built once and refilled for each announcement. CheckClickPosition dereferences all three
    // unchecked, so they must exist before its first call.
    tileSelectedEventArgs.emplace(this);
    tileUnSelectedEventArgs.emplace(this);
    illegalMoveEventArgs.emplace(this);
}

void LevelPropsTilesInputManager::Start()
{
    // The list is walked once, so this loop does not cover a player added to it later.
    for (const Runtime::Ref<PlayerController>& player : PlayersTurnManager::Required().Players())
    {
        mouseDownEventHandlerToken.push_back(&DeferedEventQueueManagerRef().Subscribe(
            *player, player->MouseDownEvent, this, &LevelPropsTilesInputManager::HandleMosueDown));
    }
}

void LevelPropsTilesInputManager::HandleMosueDown(Runtime::EventSender, PlayerInputMouseDownEventArgs& _args)
{
    CheckClickPosition(_args.MousePosition(), _args.Player());
}

LevelPropsTileData* LevelPropsTilesInputManager::CheckClickPosition(Runtime::Vector3 _touchPos,
                                                                    PlayerController* _player)
{
    Runtime::Tilemap& tilemap = *LevelPropsTilesManager::Required().GameTiles();
    const Runtime::Vector3Int cell = tilemap.WorldToCell(_touchPos);
    const auto* tile = tilemap.GetTile<LevelPropsTile>(cell);
    // A tile in the cell is not enough: the press must also hit the collider, tested on x and y
    // alone. Leaving here keeps lastSelected, so a press off the board does not clear the earlier
    // tint.
    if (tile == nullptr || !tilemapCollider || !tilemapCollider->OverlapPoint({_touchPos.x, _touchPos.y}))
    {
        return nullptr;
    }
    // Relies on the tiles manager having listed the cell at creation; a LevelPropsTile placed on
    // the map afterwards would make at throw std::out_of_range.
    LevelPropsTileData* selected = LevelPropsTilesManager::Required().Tiles().at(ToCellPosition(cell));
    Runtime::GameObject* pressingPlayer = &_player->Owner();

    if (IsMoveLegal(*selected, *_player))
    {
        tile->Select(cell, tilemap);
        tileSelectedEventArgs->SetSelector(this, pressingPlayer);
        tileSelectedEventArgs->SetSelected(this, selected);
        tileController->TileSelected(this, *tileSelectedEventArgs);
        tilemap.RefreshTile(cell);
    }
    else if (const std::optional<IllegalMoveReason> reason = WhyIllegal(*selected, *_player))
    {
        illegalMoveEventArgs->SetPlayer(this, _player);
        illegalMoveEventArgs->SetPiece(this, _player->MetaData()->SeletedPiece);
        illegalMoveEventArgs->SetIllegalTile(this, selected);
        illegalMoveEventArgs->SetReason(this, *reason);
        GameplayController::Required().IllegalMove(this, *illegalMoveEventArgs);
    }

    // The previous press loses its tint whatever this press was, unless it named the same point.
    if (lastSelected != nullptr && lastSelected != selected)
    {
        lastSelected->TileBase()->UnSelect(ToTilemapCell(lastSelected->CellPosition()),
                                           *lastSelected->Tilemap());
        tileUnSelectedEventArgs->SetUnSelector(this, pressingPlayer);
        tileUnSelectedEventArgs->SetUnSelected(this, lastSelected);
        tileController->TileUnSelected(this, *tileUnSelectedEventArgs);
    }
    // Stored for illegal presses too, so TileUnSelected can name a point that was never tinted.
    // Press legal P, then taken Q, then R: the second press clears P and the third announces Q.
    lastSelected = selected;
    return selected;
}

bool LevelPropsTilesInputManager::IsOwnPiece(const LevelPropsTileData& _tile,
                                             const PlayerController& _player) const
{
    const std::vector<Runtime::Ref<PlayerPropsGamePieceController>>& own = _player.MetaData()->GamePieces;
    // Ownership is object identity within the player's list. The null test keeps a free point from
    // matching an empty reference in that list.
    return _tile.GamePiece() != nullptr &&
           std::ranges::any_of(own, [&](const auto& _piece) { return _piece.Get() == _tile.GamePiece(); });
}

std::optional<IllegalMoveReason>
LevelPropsTilesInputManager::WhyIllegal(const LevelPropsTileData& _tile,
                                        const PlayerController& _player) const
{
    const bool pieceSelected = _player.MetaData()->SeletedPiece.Get() != nullptr;
    // The cast of a null phase is null as well, so having no phase yet counts as placing.
    const bool placing =
        dynamic_cast<const GamePhaseOnBoard*>(GameplayManager::Required().Phase()) == nullptr;
    // Tested before the general occupied case, which would otherwise report the player's own piece
    // as PointTaken or NotYourPiece.
    if (IsOwnPiece(_tile, _player))
    {
        return placing ? std::optional(IllegalMoveReason::PlaceAllPiecesFirst) : std::nullopt;
    }
    if (_tile.GamePiece() != nullptr)
    {
        return pieceSelected ? IllegalMoveReason::PointTaken : IllegalMoveReason::NotYourPiece;
    }
    // Only free points get here. With a piece selected, a free point is already legal while
    // placing, so NotConnected comes up only in the on-board phase.
    return pieceSelected ? IllegalMoveReason::NotConnected : IllegalMoveReason::NoPieceSelected;
}

bool LevelPropsTilesInputManager::IsMoveLegal(const LevelPropsTileData& _selectedTile,
                                              const PlayerController& _player) const
{
    // Occupied points are refused in every phase, own pieces included; WhyIllegal then tells those
    // cases apart.
    if (_selectedTile.GamePiece() != nullptr)
    {
        return false;
    }
    const PlayerPropsGamePieceController* piece = _player.MetaData()->SeletedPiece.Get();
    if (piece == nullptr)
    {
        return false;
    }
    // In the deploy phase (or before any phase) every free point is a legal target.
    if (dynamic_cast<const GamePhaseOnBoard*>(GameplayManager::Required().Phase()) == nullptr)
    {
        return true;
    }
    const LevelPropsTileData* from = piece->MetaData()->TileData;
    if (from == nullptr)
    {
        return false; // the on-board rule needs a deployed piece; every piece is one in that phase
    }
    // The player passed in only decides which pieces read as Green and which as Red. Free points
    // are Black either way, so the starting player serves whoever is pressing.
    const LevelPropsBoardState board =
        LevelPropsTilesManager::Required().CurrentBoardState(PlayersTurnManager::Required().StartingPlayer());
    const std::vector<CellPosition> freeNeighbours =
        GameplayHelpers::GetFreeNeighbours(from->CellPosition(), board.tileStates);
    return std::ranges::find(freeNeighbours, _selectedTile.CellPosition()) != freeNeighbours.end();
}

} // namespace Quorvel::Game::Tessik::Engine
