/*
 * Builds and edits board snapshots held as one flat, sorted list of tile states. The grid
 * constructor lays out the points; the two move constructors start from a copied list or a new
 * grid and hand the move to UpdateTile. Equality compares the lists element by element, so the
 * order set here decides whether two snapshots match.
 */
#include "game/Engine/LevelPropsBoardState.h"

#include <algorithm>

namespace Quorvel::Game::Tessik::Engine
{

LevelPropsBoardState::LevelPropsBoardState(Vector2Int _boardSize, Vector2Int _axisDirection)
{
    // A row count of zero or less needs no such check, because the inner loop then adds nothing.
    if (_boardSize.x <= 0)
    {
        return;
    }
    for (std::int32_t column = 0; column < _boardSize.x; ++column)
    {
        for (std::int32_t row = 0; row < _boardSize.y; ++row)
        {
            tileStates.push_back(
                {{_axisDirection.x * column, row * _axisDirection.y, 0}, GamePieceColor::Black});
        }
    }
    // A negative axis direction generates cells backwards: with x direction -1 and three columns,
    // x runs 0, -1, -2 and is sorted to -2, -1, 0.
    std::stable_sort(tileStates.begin(), tileStates.end(),
                     [](const auto& _a, const auto& _b)
                     {
                         if (_a.cellPosition.x != _b.cellPosition.x)
                         {
                             return _a.cellPosition.x < _b.cellPosition.x;
                         }
                         return _a.cellPosition.y < _b.cellPosition.y;
                     });
}

LevelPropsBoardState::LevelPropsBoardState(const std::vector<LevelPropsTileState>& _tileStates,
                                           const LevelPropsTileState& _currentMove)
    : tileStates(_tileStates)
{
    UpdateTile(_currentMove);
}

LevelPropsBoardState::LevelPropsBoardState(Vector2Int _boardSize, Vector2Int _axisDirection,
                                           const LevelPropsTileState& _currentMove)
    : LevelPropsBoardState(_boardSize, _axisDirection)
{
    UpdateTile(_currentMove);
}

void LevelPropsBoardState::UpdateTile(const LevelPropsTileState& _tileData)
{
    const auto tile = std::find_if(tileStates.begin(), tileStates.end(),
                                   [&](const LevelPropsTileState& _state)
                                   { return _state.cellPosition == _tileData.cellPosition; });
    if (tile != tileStates.end())
    {
        *tile = _tileData;
    }
}

} // namespace Quorvel::Game::Tessik::Engine
