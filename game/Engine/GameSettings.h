/*
 * Holds the board, row, piece and turn settings of a scene, with defaults for a small
 * three-in-a-row game, and offers a read accessor for each.
 */
#pragma once

#include "game/Engine/CellPosition.h"

#include <cstdint>

namespace Quorvel::Game::Tessik::Engine
{

// The values of one game scene's settings asset; the program only reads them.
struct GameSettings
{
    // With the defaults, two players with three pieces each fill at most 6 of the 9 cells, so 3
    // stay free once every piece is down.
    Vector2Int boardSize{3, 3};
    Vector2Int axisDirection{1, -1};
    std::int32_t winRowCount = 3;
    std::int32_t gamePiecesPerPlayer = 3;
    std::int32_t maxPlayers = 2;
    std::int32_t playerTurnTime = 30;
    bool enablePlayerTurnTime = false;

    Vector2Int BoardSize() const { return boardSize; }
    Vector2Int AxisDirection() const { return axisDirection; }
    std::int32_t WinRowCount() const { return winRowCount; }
    std::int32_t GamePiecesPerPlayer() const { return gamePiecesPerPlayer; }
    std::int32_t MaxPlayers() const { return maxPlayers; }
    std::int32_t PlayerTurnTime() const { return playerTurnTime; }
    bool EnablePlayerTurnTime() const { return enablePlayerTurnTime; }
};

} // namespace Quorvel::Game::Tessik::Engine
