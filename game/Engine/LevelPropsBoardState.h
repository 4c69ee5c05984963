#pragma once

#include "game/Engine/CellPosition.h"
#include "game/Engine/LevelPropsTileState.h"

#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// A snapshot of the whole board, one tile state per point in board order (x ascending, then y).
class LevelPropsBoardState
{
public:
    std::vector<LevelPropsTileState> tileStates;

    LevelPropsBoardState() = default;
    // The full grid of empty points.
    LevelPropsBoardState(Vector2Int _boardSize, Vector2Int _axisDirection);
    // A copy of _tileStates with one move applied; _tileStates is left as it is.
    LevelPropsBoardState(const std::vector<LevelPropsTileState>& _tileStates,
                         const LevelPropsTileState& _currentMove);
    LevelPropsBoardState(Vector2Int _boardSize, Vector2Int _axisDirection,
                         const LevelPropsTileState& _currentMove);

    // Replaces the first tile state on _tileData's cell; a cell off the board changes nothing.
    void UpdateTile(const LevelPropsTileState& _tileData);

    friend bool operator==(const LevelPropsBoardState&, const LevelPropsBoardState&) = default;
};

} // namespace Quorvel::Game::Tessik::Engine
