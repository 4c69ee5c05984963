/*
 * Copies the running round into index-based data for one computer decision, and turns the indices
 * that come back into scene objects. Take numbers players by their place in the turn order, and
 * the piece lists and aiPlayer share that number. Context packs the snapshot for the decision,
 * while Piece, Tile and CellOf translate between its numbers and the scene.
 */
#include "game/Engine/AI/Behaviours/AISceneSnapshot.h"

#include "game/Engine/AI/Behaviours/AIGameLog.h"
#include "game/Engine/AI/Managers/AISettingsManager.h"
#include "game/Engine/AI/Managers/IAIMinMaxBoardStatesManager.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/BoardGeometry.h"
#include "game/Engine/Gameplay/LiveBoardRules.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"

#include <stdexcept>

namespace Quorvel::Game::Tessik::Engine
{

AISceneSnapshot AISceneSnapshot::Take(const PlayerController& _aiPlayer)
{
    // Checked first: the snapshot reads the geometry for every piece on a point.
    if (!BoardGeometry::Current())
    {
        throw std::logic_error("AISceneSnapshot.Take - no board geometry is published");
    }
    AISceneSnapshot board;
    board.snapshot = LiveBoardRules::BoardSnapshot();
    const auto& players = PlayersTurnManager::Required().Players();
    for (int index = 0; index < static_cast<int>(players.size()); ++index)
    {
        const PlayerController* player = players[static_cast<std::size_t>(index)].Get();
        // Overwrites aiPlayer only at the matching player; without a match the value from
        // BoardSnapshot stays.
        board.snapshot.aiPlayer = player == &_aiPlayer ? index : board.snapshot.aiPlayer;
        // An AIPieceRef is a pair of positions in these nested lists: {1, 2} is the third piece of
        // the second player.
        board.pieces.push_back(player->MetaData()->GamePieces);
    }
    return board;
}

AIDecisionContext AISceneSnapshot::Context(const IAIMinMaxBoardStatesManager& _manager) const
{
    return {snapshot, AISettingsManager::Required().Settings(), _manager.Rules().values, AIGameLog()};
}

PlayerPropsGamePieceController* AISceneSnapshot::Piece(AIPieceRef _piece) const
{
    // Both lookups are bounds-checked, so a player or piece number outside the lists filled by
    // Take throws std::out_of_range.
    return pieces.at(static_cast<std::size_t>(_piece.player))
        .at(static_cast<std::size_t>(_piece.piece))
        .Get();
}

std::vector<AIPieceRef> AISceneSnapshot::PiecesOf(int _player) const
{
    std::vector<AIPieceRef> refs;
    for (int piece = 0; piece < static_cast<int>(pieces.at(static_cast<std::size_t>(_player)).size());
         ++piece)
    {
        refs.push_back({_player, piece});
    }
    return refs;
}

LevelPropsTileData* AISceneSnapshot::Tile(int _cell) const
{
    if (_cell == AIBoardSnapshot::NotOnBoard)
    {
        return nullptr;
    }
    // Goes through the snapshot's own geometry, as CellOf does, so both directions agree on the
    // numbering.
    return LevelPropsTilesManager::Required().Tiles().at(snapshot.geometry->CellAt(_cell));
}

int AISceneSnapshot::CellOf(const LevelPropsTileData* _tile) const
{
    return _tile == nullptr ? AIBoardSnapshot::NotOnBoard : snapshot.geometry->IndexOf(_tile->CellPosition());
}

} // namespace Quorvel::Game::Tessik::Engine
