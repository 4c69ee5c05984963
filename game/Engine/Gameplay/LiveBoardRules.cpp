/*
 * Bridges the live scene and the computer player's board logic. BoardSnapshot flattens players,
 * pieces and turn facts into point indices. SelectRandomFreeTile runs AITileSelection on such a
 * snapshot and maps the chosen index back to a live tile, so both directions rely on one shared
 * point order. AreAllGamePiecesDeployed reads the pieces directly, without a snapshot.
 */
#include "game/Engine/Gameplay/LiveBoardRules.h"

#include "game/Engine/AI/AITileSelection.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/BoardGeometry.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "game/Engine/Settings/GameSettingsManager.h"

#include <chrono>
#include <random>

namespace Quorvel::Game::Tessik::Engine
{

LevelPropsTileData* LiveBoardRules::SelectRandomFreeTile()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The seed is the second within the minute, 0 to 59: 125 seconds since the epoch gives 5.
    // Calls within one second therefore start from the same seed.
    std::mt19937 random(static_cast<std::mt19937::result_type>(
        std::chrono::duration_cast<std::chrono::seconds>(now).count() % 60));
    const int point = AITileSelection::SelectRandomFreeTile(BoardSnapshot(), random);
    // Point indices are positions in board order, as TileList is.
    return LevelPropsTilesManager::Required().TileList()[static_cast<std::size_t>(point)];
}

bool LiveBoardRules::AreAllGamePiecesDeployed()
{
    for (const Runtime::Ref<PlayerController>& player : PlayersTurnManager::Required().Players())
    {
        for (const Runtime::Ref<PlayerPropsGamePieceController>& piece : player->MetaData()->GamePieces)
        {
            // A piece without a tile is still spare, and one is enough to answer false. With no
            // players or pieces the loops find none and the answer is true.
            if (piece->MetaData()->TileData == nullptr)
            {
                return false;
            }
        }
    }
    return true;
}

AIBoardSnapshot LiveBoardRules::BoardSnapshot()
{
    const GameSettings& settings = GameSettingsManager::Required().Settings();
    const PlayersTurnManager& turns = PlayersTurnManager::Required();
    AIBoardSnapshot snapshot;
    // Must be set before pointOf runs, since the lambda looks cells up through the snapshot's
    // geometry.
    snapshot.geometry = BoardGeometry::Current();
    snapshot.winRowCount = settings.WinRowCount();
    snapshot.gamePiecesPerPlayer = settings.GamePiecesPerPlayer();
    const auto pointOf = [&](const PlayerPropsGamePieceController* _piece)
    {
        // Covers both a missing piece, such as a player's last played piece before their first
        // move, and a piece not yet placed.
        const LevelPropsTileData* tile = _piece != nullptr ? _piece->MetaData()->TileData : nullptr;
        return tile != nullptr ? snapshot.geometry->IndexOf(tile->CellPosition())
                               : AIBoardSnapshot::NotOnBoard;
    };
    const std::vector<Runtime::Ref<PlayerController>>& players = turns.Players();
    for (std::size_t i = 0; i < players.size(); ++i)
    {
        AIBoardSnapshot::Player& player = snapshot.players.emplace_back();
        for (const Runtime::Ref<PlayerPropsGamePieceController>& piece : players[i]->MetaData()->GamePieces)
        {
            player.pieceCells.push_back(pointOf(piece.Get()));
        }
        // Turn facts are stored as indices into snapshot.players, which matches the turn order
        // because one entry is added per step.
        if (players[i].Get() == turns.StartingPlayer())
        {
            snapshot.startingPlayer = static_cast<int>(i);
        }
        if (players[i].Get() == turns.PreviousPlayer())
        {
            snapshot.previousPlayer = static_cast<int>(i);
            snapshot.previousPlayerLastPlayedCell = pointOf(players[i]->MetaData()->LastPlayedPiece.Get());
        }
    }
    return snapshot;
}

} // namespace Quorvel::Game::Tessik::Engine
