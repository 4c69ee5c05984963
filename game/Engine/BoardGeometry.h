#pragma once

#include "game/Engine/CellPosition.h"
#include "game/Engine/GamePiecesInARowType.h"
#include "game/Engine/Utilities/LineSegment.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// The immutable shape of one game's board: its size, its points in board order and its drawn
// lines, plus tables derived from them once so that the rules can be answered on bit masks of
// points. The settings and line managers publish one per game scene; the rule functions and the
// computer's workers read it without locks, each holding a shared reference so that a scene
// change cannot free it under a running worker.
//
// Point index i is the position in board order; a set of points is a CellMask with bit i.
// Supported: square boards of 1 to 5 points a side with the axis direction (1, -1), the layout
// the diagonal rules assume.
class BoardGeometry
{
public:
    using CellMask = std::uint32_t;
    static constexpr int MaxSide = 5;

    static std::shared_ptr<const BoardGeometry> Create(Vector2Int _boardSize,
                                                       Vector2Int _axisDirection = {1, -1});
    // With the segments the line manager built.
    static std::shared_ptr<const BoardGeometry> Create(Vector2Int _boardSize, Vector2Int _axisDirection,
                                                       std::vector<Utilities::LineSegment> _segments);

    // The geometry of the running game scene; empty until a scene publishes one.
    static void Publish(std::shared_ptr<const BoardGeometry> _geometry);
    static std::shared_ptr<const BoardGeometry> Current();

    Vector2Int BoardSize() const { return boardSize; }
    Vector2Int AxisDirection() const { return axisDirection; }
    int Side() const { return side; }
    int CellCount() const { return side * side; }
    CellMask AllCells() const { return allCells; }
    const std::vector<Utilities::LineSegment>& Segments() const { return segments; }
    std::span<const CellPosition> Cells() const { return cells; }
    CellPosition CellAt(int _index) const { return cells[static_cast<std::size_t>(_index)]; }
    // -1 for a cell that is not a point of the board.
    int IndexOf(CellPosition _cell) const;

    // The points next to _index that share a drawn line with it, whatever stands on them; the
    // free neighbours of a piece are this mask without the occupied points.
    CellMask LineNeighbours(int _index) const { return lineNeighbours[static_cast<std::size_t>(_index)]; }
    // The same points in the rules' scan order (lowest y first, then lowest x).
    std::span<const int> LineNeighboursInScanOrder(int _index) const;

    // The in-a-row test of the rules on a set of one side's points, in a few table look-ups.
    // Throws std::invalid_argument for a target row below 1.
    GamePiecesInARowType RowType(CellMask _pieces, int _targetRow) const;
    bool HasRow(CellMask _pieces, int _targetRow) const
    {
        return RowType(_pieces, _targetRow) != GamePiecesInARowType::NotInARow;
    }

    // The two questions the computer asks of one side's pieces, answered together without a
    // branch: a row of _winRowCount (1 or more), and a row of 2. Equal to HasRow for both.
    struct RowTests
    {
        bool win;
        bool aligned;
    };
    RowTests TestRows(CellMask _pieces, int _winRowCount) const
    {
        const FusedTables& tables =
            fusedByWinTarget[static_cast<std::size_t>(std::min(_winRowCount, side + 1) - 1)];
        const std::uint64_t pieces = _pieces;
        const std::uint32_t columnMask = (1u << side) - 1u;
        std::uint64_t found = 0;
        std::uint32_t occupancy = 0;
        std::uint32_t mainDiagonal = 0;
        std::uint32_t antiDiagonal = 0;
        for (int x = 0; x < side; ++x)
        {
            const auto column = static_cast<std::uint32_t>(pieces >> (x * side)) & columnMask;
            occupancy |= static_cast<std::uint32_t>(column != 0) << x;
            found |= tables.vertical[static_cast<std::size_t>(x)] >> column;
            mainDiagonal |= ((column >> (side - 1 - x)) & 1u) << x;
            antiDiagonal |= ((column >> x) & 1u) << x;
        }
        for (int row = 0; row < side; ++row)
        {
            // Gathers the row's bits (one every `side` bits) into a pattern by one multiply.
            const auto xs =
                static_cast<std::uint32_t>((((pieces >> row) & rowStride) * rowGather) >> rowGatherShift) &
                columnMask;
            found |= tables.horizontal[static_cast<std::size_t>(row)][occupancy] >> xs;
        }
        found |= tables.mainDiagonal >> mainDiagonal;
        found |= tables.antiDiagonal >> antiDiagonal;
        return {(found & 1u) != 0, ((found >> 32) & 1u) != 0};
    }

    BoardGeometry(Vector2Int _boardSize, Vector2Int _axisDirection,
                  std::vector<Utilities::LineSegment> _segments);

private:
    static constexpr int PatternCount = 1 << MaxSide;
    using PatternSet = std::uint32_t; // bit p: the test passes for the 5-bit pattern p

    struct TargetTables
    {
        std::array<std::array<PatternSet, PatternCount>, MaxSide> horizontal{}; // [row][column occupancy]
        std::array<PatternSet, MaxSide> vertical{};                             // [column]
        PatternSet mainDiagonal = 0;
        PatternSet antiDiagonal = 0;
    };

    // A pattern set for the win target in the low half and for 2 in the high half, so one
    // shift answers both: bit 0 and bit 32 of (set >> pattern).
    struct FusedTables
    {
        std::array<std::array<std::uint64_t, PatternCount>, MaxSide> horizontal{};
        std::array<std::uint64_t, MaxSide> vertical{};
        std::uint64_t mainDiagonal = 0;
        std::uint64_t antiDiagonal = 0;
    };

    void BuildLineTables();
    void BuildFusedTables();
    void BuildRowTables();
    bool AllShareALine(CellMask _points) const;
    int Index(int _x, int _rowFromBottom) const { return _x * side + _rowFromBottom; }

    Vector2Int boardSize;
    Vector2Int axisDirection;
    int side = 0;
    CellMask allCells = 0;
    std::vector<CellPosition> cells;
    std::vector<Utilities::LineSegment> segments;
    std::vector<CellMask> lineNeighbours;
    std::vector<std::vector<int>> lineNeighboursInScanOrder;
    std::vector<CellMask> sharesLineWith; // bit q of entry p: some drawn line holds p and q
    std::array<std::array<CellMask, PatternCount>, MaxSide> columnToRowMajor{};
    std::vector<TargetTables> tablesByTarget;  // index target - 1
    std::vector<FusedTables> fusedByWinTarget; // index target - 1; the last for targets beyond the side
    std::uint64_t rowStride = 0;
    std::uint64_t rowGather = 0;
    int rowGatherShift = 0;
};

} // namespace Quorvel::Game::Tessik::Engine
