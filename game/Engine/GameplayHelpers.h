#pragma once

#include "game/Engine/BoardGeometry.h"
#include "game/Engine/CellPosition.h"
#include "game/Engine/GamePiecesInARowType.h"
#include "game/Engine/LevelPropsTileState.h"

#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// The game's rules as pure functions over cells and board states. The one-argument forms read
// the published board geometry (BoardGeometry::Current, a std::logic_error when none is
// published); the forms that take a geometry serve callers that hold one. No state, no locks:
// the geometry never changes once published, so any thread may call them.
//
// The functions that read the live board (SelectRandomFreeTile, AreAllGamePiecesDeployed)
// belong to the board components.
class GameplayHelpers
{
public:
    // The free points a piece on _cellPosition may move to: the eight surrounding cells that
    // share a drawn line with it and are Black in _tiles, lowest y first, then lowest x.
    static std::vector<CellPosition> GetFreeNeighbours(CellPosition _cellPosition,
                                                       const std::vector<LevelPropsTileState>& _tiles);
    static std::vector<CellPosition> GetFreeNeighbours(const BoardGeometry& _geometry,
                                                       CellPosition _cellPosition,
                                                       const std::vector<LevelPropsTileState>& _tiles);

    // Every two cells (each with itself) are joined by a drawn line. Throws
    // std::invalid_argument on an empty sequence.
    static bool AllSegmentsShared(const std::vector<CellPosition>& _cellPositions);
    static bool AllSegmentsShared(const BoardGeometry& _geometry,
                                  const std::vector<CellPosition>& _cellPositions);

    // At least _targetRow cells on one row (or column) whose x (or y) rise by exactly 1 in order.
    static bool IsSequence(const std::vector<CellPosition>& sequence, int _targetRow, bool _checkHorizontal);

    // Splits cells into groups sharing y (or x), keeping input order; _targetRow is not used.
    static std::vector<std::vector<CellPosition>>
    GetSequences(const std::vector<CellPosition>& _cellPositions, int _targetRow, bool _checkHorizontal);

    static bool IsSequenceWithSharedSegments(const std::vector<CellPosition>& _cellPositions, int _targetRow,
                                             bool _checkHorizontal);
    static bool IsSequenceWithSharedSegments(const BoardGeometry& _geometry,
                                             const std::vector<CellPosition>& _cellPositions, int _targetRow,
                                             bool _checkHorizontal);

    // The win test on the cells of one player's pieces.
    static GamePiecesInARowType AreGamePiecesInARow(const std::vector<CellPosition>& _cellPositions,
                                                    int _targetRow);
    static GamePiecesInARowType AreGamePiecesInARow(const BoardGeometry& _geometry,
                                                    const std::vector<CellPosition>& _cellPositions,
                                                    int _targetRow);
};

} // namespace Quorvel::Game::Tessik::Engine
