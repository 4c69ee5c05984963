/*
 * Copies the live scene into a board description made of indices, and turns such indices back into
 * scene objects. Take fills the snapshot's cells and the list of scene pieces in one loop, so a
 * player index and a piece index mean the same piece in both. Context bundles the snapshot with
 * settings and rule values for a decision, while Piece and Tile translate the decision's answer
 * back.
 */
#include "game/Engine/AI/Behaviours/AILiveBoard.h"

#include "game/Engine/AI/Behaviours/AIGameLog.h"
#include "game/Engine/AI/Managers/AISettingsManager.h"
#include "game/Engine/AI/Managers/IAIMinMaxBoardStatesManager.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "game/Engine/Settings/GameSettingsManager.h"

#include <stdexcept>

namespace Quorvel::Game::Tessik::Engine
{

AILiveBoard AILiveBoard::Take(const PlayerController& _aiPlayer)
{
    AILiveBoard board;
    AIBoardSnapshot& snapshot = board.snapshot;
    // Set before anything else, because CellOf reads the geometry from this same snapshot.
    snapshot.geometry = BoardGeometry::Current();
    if (!snapshot.geometry)
    {
        throw std::logic_error("AILiveBoard.Take - no board geometry is published");
    }
    const GameSettings& settings = GameSettingsManager::Instance()->Settings();
    snapshot.winRowCount = settings.WinRowCount();
    snapshot.gamePiecesPerPlayer = settings.GamePiecesPerPlayer();

    const PlayersTurnManager& turns = *PlayersTurnManager::Instance();
    const auto& players = turns.Players();
    for (int index = 0; index < static_cast<int>(players.size()); ++index)
    {
        const PlayerController* player = players[static_cast<std::size_t>(index)].Get();
        // Each of these lines keeps the old value unless this player matches. With players A and
        // B, the AI as B and A starting, aiPlayer becomes 1 and startingPlayer 0. While there is
        // no previous player, previousPlayer keeps its initial value.
        snapshot.aiPlayer = player == &_aiPlayer ? index : snapshot.aiPlayer;
        snapshot.startingPlayer = player == turns.StartingPlayer() ? index : snapshot.startingPlayer;
        snapshot.previousPlayer = player == turns.PreviousPlayer() ? index : snapshot.previousPlayer;

        AIBoardSnapshot::Player& cells = snapshot.players.emplace_back();
        auto& scenePieces = board.pieces.emplace_back();
        for (const auto& piece : player->MetaData()->GamePieces)
        {
            // A piece without a tile still gets an entry, so later pieces keep their index: piece
            // 0 on cell 4 and piece 1 not yet placed give {4, NotOnBoard}.
            cells.pieceCells.push_back(board.CellOf(piece->MetaData()->TileData));
            scenePieces.push_back(piece);
        }
    }
    // Without a previous player or a last played piece, the field keeps its initial value.
    if (const PlayerController* previous = turns.PreviousPlayer())
    {
        if (const PlayerPropsGamePieceController* last = previous->MetaData()->LastPlayedPiece.Get())
        {
            snapshot.previousPlayerLastPlayedCell = board.CellOf(last->MetaData()->TileData);
        }
    }
    return board;
}

AIDecisionContext AILiveBoard::Context(const IAIMinMaxBoardStatesManager& _manager) const
{
    // Settings and rule values are read when Context is called, not when the snapshot was taken.
    return {snapshot, AISettingsManager::Instance()->Settings(), _manager.Rules().values, AIGameLog()};
}

PlayerPropsGamePieceController* AILiveBoard::Piece(AIPieceRef _piece) const
{
    // Both look-ups are range-checked: a negative index becomes a huge unsigned value and throws
    // std::out_of_range instead of reading outside the list.
    return pieces.at(static_cast<std::size_t>(_piece.player))
        .at(static_cast<std::size_t>(_piece.piece))
        .Get();
}

// Lists placed and unplaced pieces alike, in the order of pieceCells; a player without pieces
// gives an empty list.
std::vector<AIPieceRef> AILiveBoard::PiecesOf(int _player) const
{
    std::vector<AIPieceRef> refs;
    for (int piece = 0; piece < static_cast<int>(pieces.at(static_cast<std::size_t>(_player)).size());
         ++piece)
    {
        refs.push_back({_player, piece});
    }
    return refs;
}

LevelPropsTileData* AILiveBoard::Tile(int _cell) const
{
    // NotOnBoard names no cell, so it must be caught before the geometry is asked for a position.
    if (_cell == AIBoardSnapshot::NotOnBoard)
    {
        return nullptr;
    }
    return LevelPropsTilesManager::Instance()->Tiles().at(snapshot.geometry->CellAt(_cell));
}

// The inverse of Tile: a null tile becomes NotOnBoard here, and NotOnBoard becomes null there.
int AILiveBoard::CellOf(const LevelPropsTileData* _tile) const
{
    return _tile == nullptr ? AIBoardSnapshot::NotOnBoard : snapshot.geometry->IndexOf(_tile->CellPosition());
}

} // namespace Quorvel::Game::Tessik::Engine
