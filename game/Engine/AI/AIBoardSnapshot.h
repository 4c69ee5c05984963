#pragma once

#include "game/Engine/BoardGeometry.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// Everything a computer decision reads of the live game, copied on the main thread before any
// worker starts, so that a worker outliving its time-out never touches the scene. Players are
// in the turn manager's order; pieces in each player's piece order, as point indices or
// NotOnBoard.
struct AIBoardSnapshot
{
    static constexpr int NotOnBoard = -1;
    static constexpr int NoPlayer = -1;

    struct Player
    {
        std::vector<int> pieceCells;
    };

    std::shared_ptr<const BoardGeometry> geometry;
    std::int32_t winRowCount = 3;
    std::int32_t gamePiecesPerPlayer = 3;
    std::vector<Player> players;
    int aiPlayer = 0;
    int startingPlayer = 0;
    int previousPlayer = NoPlayer;
    // The point of the piece that the previous player moved last.
    int previousPlayerLastPlayedCell = NotOnBoard;

    bool AIIsStartingPlayer() const { return aiPlayer == startingPlayer; }

    int PiecesWithoutTile() const
    {
        int count = 0;
        for (const auto& player : players)
        {
            count +=
                static_cast<int>(std::count(player.pieceCells.begin(), player.pieceCells.end(), NotOnBoard));
        }
        return count;
    }

    BoardGeometry::CellMask Occupied() const
    {
        BoardGeometry::CellMask occupied = 0;
        for (const auto& player : players)
        {
            for (int cell : player.pieceCells)
            {
                occupied |= cell == NotOnBoard ? 0u : 1u << cell;
            }
        }
        return occupied;
    }
};

// A piece of one player, as the decisions name it.
struct AIPieceRef
{
    int player = 0;
    int piece = 0;

    friend bool operator==(const AIPieceRef&, const AIPieceRef&) = default;
};

} // namespace Quorvel::Game::Tessik::Engine
