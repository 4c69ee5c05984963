/*
 * Precomputes which piece patterns on a square board count as a row, so that RowType can answer
 * with table lookups instead of walking segments. The constructor numbers the cells, derives from
 * the segments which cells share a line, and then tabulates the row, column and diagonal patterns
 * for each target length. A further set of tables packs the answers for a chosen target and for
 * two in a row into one word. Finished geometries are constant and shared: Publish swaps the
 * current one atomically, and Current hands out a reference that keeps its geometry alive after a
 * later swap.
 */
#include "game/Engine/BoardGeometry.h"

#include "game/Engine/BoardLineLayout.h"
#include "game/Engine/Utilities/LineHelper.h"

#include <atomic>
#include <bit>
#include <stdexcept>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
// The local static is built on first use, so callers do not depend on the order of static
// initialisation. It holds null until the first Publish.
std::atomic<std::shared_ptr<const BoardGeometry>>& Published()
{
    static std::atomic<std::shared_ptr<const BoardGeometry>> geometry;
    return geometry;
}

// Tells whether the set bits are one gap-free block; zero is not. After trailing zeros are
// dropped, a block is all ones and shares no bit with its successor: 0b01100 gives 0b11 & 0b100 =
// 0, while 0b10100 gives 0b101 & 0b110 = 0b100.
bool IsInterval(std::uint32_t _bits)
{
    if (_bits == 0)
    {
        return false;
    }
    const std::uint32_t shifted = _bits >> std::countr_zero(_bits);
    return (shifted & (shifted + 1)) == 0;
}

// Calls _visit with each maximal run of set bits of _bits.
template <typename Visit> void ForEachRun(std::uint32_t _bits, Visit _visit)
{
    while (_bits != 0)
    {
        const int start = std::countr_zero(_bits);
        const int length = std::countr_one(_bits >> start);
        // Shifting a 32-bit value by 32 is undefined, hence the separate full-length case. For
        // 0b1101 the runs are 0b0001, then 0b1100.
        const std::uint32_t run = ((length >= 32 ? ~0u : ((1u << length) - 1u))) << start;
        _visit(run);
        _bits &= ~run;
    }
}

bool HasRunOfAtLeast(std::uint32_t _bits, int _length)
{
    bool found = false;
    ForEachRun(_bits, [&](std::uint32_t _run) { found = found || std::popcount(_run) >= _length; });
    return found;
}
} // namespace

std::shared_ptr<const BoardGeometry> BoardGeometry::Create(Vector2Int _boardSize, Vector2Int _axisDirection)
{
    std::vector<CellPosition> grid;
    for (int x = 0; x < _boardSize.x; ++x)
    {
        // Rows extend downwards from y = 0, so a height of 3 covers y = -2, -1 and 0.
        for (int y = -(_boardSize.y - 1); y <= 0; ++y)
        {
            grid.push_back({x, y, 0});
        }
    }
    return Create(_boardSize, _axisDirection, BoardLineLayout::Segments(_boardSize, grid));
}

std::shared_ptr<const BoardGeometry> BoardGeometry::Create(Vector2Int _boardSize, Vector2Int _axisDirection,
                                                           std::vector<Utilities::LineSegment> _segments)
{
    return std::make_shared<const BoardGeometry>(_boardSize, _axisDirection, std::move(_segments));
}

void BoardGeometry::Publish(std::shared_ptr<const BoardGeometry> _geometry)
{
    Published().store(std::move(_geometry));
}

std::shared_ptr<const BoardGeometry> BoardGeometry::Current()
{
    return Published().load();
}

BoardGeometry::BoardGeometry(Vector2Int _boardSize, Vector2Int _axisDirection,
                             std::vector<Utilities::LineSegment> _segments)
    : boardSize(_boardSize), axisDirection(_axisDirection), side(_boardSize.x), segments(std::move(_segments))
{
    if (_boardSize.x != _boardSize.y || side < 1 || side > MaxSide || _axisDirection != Vector2Int{1, -1})
    {
        throw std::invalid_argument("BoardGeometry - only square boards of 1 to 5 points a side with the "
                                    "axis direction (1, -1) are supported");
    }
    for (int x = 0; x < side; ++x)
    {
        for (int row = 0; row < side; ++row)
        {
            // A cell's index is x * side + row. On side 3, {1, -2, 0} has row 0 and index 3.
            cells.push_back({x, row - (side - 1), 0});
        }
    }
    allCells = CellCount() == 32 ? ~0u : (1u << CellCount()) - 1u;
    // The order matters: the row tables read sharesLineWith through AllShareALine, and the fused
    // tables pack the finished row tables.
    BuildLineTables();
    BuildRowTables();
    BuildFusedTables();
}

void BoardGeometry::BuildFusedTables()
{
    // Bit i of a row sits at i * side; shifting it by (side - 1) * (side - i) lands it at
    // side * (side - 1) + i, and no two other partial products meet there (side and side - 1
    // are coprime), so the product holds the row's pattern without carries.
    for (int i = 0; i < side; ++i)
    {
        // On side 3 the strides are bits 0, 3 and 6 and the gather bits are 6, 4 and 2. Pieces at
        // x = 0 and 2 give 0x41; 0x41 * 0x54 shifted right by 6 has 0b101 in its low three bits.
        // Higher bits hold other partial products and must be masked off.
        rowStride |= std::uint64_t{1} << (i * side);
        rowGather |= std::uint64_t{1} << ((side - 1) * (side - i));
    }
    rowGatherShift = side * (side - 1);

    const TargetTables none{};
    // A board of side 1 has no table for two in a row, so its upper halves stay empty.
    const TargetTables& two = side >= 2 ? tablesByTarget[1] : none;
    // The low 32 bits hold the win patterns and the high 32 the two-in-a-row patterns, so shifting
    // by a pattern tests the first and by the pattern plus 32 the second.
    const auto fuse = [](PatternSet _win, PatternSet _two)
    { return static_cast<std::uint64_t>(_win) | (static_cast<std::uint64_t>(_two) << 32); };
    for (int target = 1; target <= side + 1; ++target)
    {
        // The entry for side + 1 covers a target longer than the board: its win half is empty, but
        // the two-in-a-row half is still filled.
        const TargetTables& win =
            target <= side ? tablesByTarget[static_cast<std::size_t>(target - 1)] : none;
        FusedTables& fused = fusedByWinTarget.emplace_back();
        for (std::size_t row = 0; row < MaxSide; ++row)
        {
            for (std::size_t occupancy = 0; occupancy < PatternCount; ++occupancy)
            {
                fused.horizontal[row][occupancy] =
                    fuse(win.horizontal[row][occupancy], two.horizontal[row][occupancy]);
            }
            fused.vertical[row] = fuse(win.vertical[row], two.vertical[row]);
        }
        fused.mainDiagonal = fuse(win.mainDiagonal, two.mainDiagonal);
        fused.antiDiagonal = fuse(win.antiDiagonal, two.antiDiagonal);
    }
}

int BoardGeometry::IndexOf(CellPosition _cell) const
{
    const int row = _cell.y + side - 1;
    // BuildLineTables probes past the board's edges and relies on -1 for those cells.
    if (_cell.z != 0 || _cell.x < 0 || _cell.x >= side || row < 0 || row >= side)
    {
        return -1;
    }
    return Index(_cell.x, row);
}

// Takes a valid cell index; a -1 from IndexOf must be filtered out first.
std::span<const int> BoardGeometry::LineNeighboursInScanOrder(int _index) const
{
    return lineNeighboursInScanOrder[static_cast<std::size_t>(_index)];
}

void BoardGeometry::BuildLineTables()
{
    // There is no tolerance: a cell is on a segment only at a distance of exactly zero.
    const auto onLine = [](CellPosition _cell, const Utilities::LineSegment& _segment)
    { return Utilities::LineHelper::PointDistanceFromSegment(_cell, _segment) == 0.0f; };
    sharesLineWith.assign(cells.size(), 0);
    lineNeighbours.assign(cells.size(), 0);
    lineNeighboursInScanOrder.assign(cells.size(), {});
    for (std::size_t p = 0; p < cells.size(); ++p)
    {
        for (const auto& segment : segments)
        {
            if (!onLine(cells[p], segment))
            {
                continue;
            }
            for (std::size_t q = 0; q < cells.size(); ++q)
            {
                if (onLine(cells[q], segment))
                {
                    // q also reaches p, so a cell on a segment shares a line with itself. A cell
                    // on no segment keeps an empty mask and fails AllShareALine even alone.
                    sharesLineWith[p] |= 1u << q;
                }
            }
        }
        const CellPosition centre = cells[p];
        // The y loop is outside, so the list runs by y, then x, unlike the cell indices. Around
        // {1, -1, 0} on side 3 the candidates come as 0, 3, 6, 1, 7, 2, 5, 8.
        for (int y = centre.y - 1; y <= centre.y + 1; ++y)
        {
            for (int x = centre.x - 1; x <= centre.x + 1; ++x)
            {
                const int n = IndexOf({x, y, 0});
                if (n < 0 || static_cast<std::size_t>(n) == p)
                {
                    continue;
                }
                bool shared = false;
                for (const auto& segment : segments)
                {
                    // Adjacency is not enough: one and the same segment must hold both cells.
                    shared = shared ||
                             (onLine(centre, segment) && onLine(cells[static_cast<std::size_t>(n)], segment));
                }
                if (shared)
                {
                    lineNeighbours[p] |= 1u << n;
                    lineNeighboursInScanOrder[p].push_back(n);
                }
            }
        }
    }
}

// Checks the points pairwise, not against one common segment: each point's mask must contain all
// the others. An empty set passes.
bool BoardGeometry::AllShareALine(CellMask _points) const
{
    for (CellMask rest = _points; rest != 0; rest &= rest - 1)
    {
        const auto p = static_cast<std::size_t>(std::countr_zero(rest));
        if ((_points & ~sharesLineWith[p]) != 0)
        {
            return false;
        }
    }
    return true;
}

// Precomputes, for every target row, which row, column and diagonal patterns pass the rules'
// test. The tables follow the rule's own grouping: cells are split into runs of occupied
// columns (a row counts only if its pieces inside such a run are gap-free) and, along a column,
// into runs of adjacent pieces; the exhaustive test against the rule functions holds them to it.
void BoardGeometry::BuildRowTables()
{
    const int patterns = 1 << side;
    for (int x = 0; x < side; ++x)
    {
        for (int column = 0; column < patterns; ++column)
        {
            for (int row = 0; row < side; ++row)
            {
                if ((column >> row) & 1)
                {
                    // Moves a column's bits to row-major places. On side 3, x = 1 with rows 0 and
                    // 2 sets bits 1 and 7.
                    columnToRowMajor[static_cast<std::size_t>(x)][static_cast<std::size_t>(column)] |=
                        1u << (row * side + x);
                }
            }
        }
    }
    const auto rowCells = [&](int _row, std::uint32_t _xs)
    {
        CellMask mask = 0;
        for (int x = 0; x < side; ++x)
        {
            mask |= ((_xs >> x) & 1u) << Index(x, _row);
        }
        return mask;
    };
    // A column's cells have consecutive indices, so one shift is enough here, while rows and
    // diagonals need a bit-by-bit build.
    const auto columnCells = [&](int _x, std::uint32_t _rows)
    { return static_cast<CellMask>(_rows) << (_x * side); };
    const auto diagonalCells = [&](std::uint32_t _xs, bool _main)
    {
        CellMask mask = 0;
        for (int x = 0; x < side; ++x)
        {
            // The main diagonal descends as x grows, from (0, 0) to (1, -1) and on; the other one
            // ascends.
            mask |= ((_xs >> x) & 1u) << Index(x, _main ? side - 1 - x : x);
        }
        return mask;
    };

    tablesByTarget.resize(static_cast<std::size_t>(side));
    for (int target = 1; target <= side; ++target)
    {
        TargetTables& tables = tablesByTarget[static_cast<std::size_t>(target - 1)];
        for (int row = 0; row < side; ++row)
        {
            for (int occupancy = 0; occupancy < patterns; ++occupancy)
            {
                for (int xs = 0; xs < patterns; ++xs)
                {
                    bool passes = false;
                    ForEachRun(static_cast<std::uint32_t>(occupancy),
                               [&](std::uint32_t _run)
                               {
                                   const std::uint32_t inRun = static_cast<std::uint32_t>(xs) & _run;
                                   // The occupancy covers the whole board, so other rows matter.
                                   // On side 4 with target 2, pieces at x = 0, 1 and 3 can pass
                                   // through the run 0b0011 while column 2 is empty; with a piece
                                   // anywhere in column 2 the run is 0b1111, and the gap at x = 2
                                   // fails them.
                                   passes = passes || (std::popcount(inRun) >= target && IsInterval(inRun) &&
                                                       AllShareALine(rowCells(row, inRun)));
                               });
                    if (passes)
                    {
                        tables
                            .horizontal[static_cast<std::size_t>(row)][static_cast<std::size_t>(occupancy)] |=
                            1u << xs;
                    }
                }
            }
        }
        for (int x = 0; x < side; ++x)
        {
            for (int rows = 0; rows < patterns; ++rows)
            {
                bool passes = false;
                ForEachRun(static_cast<std::uint32_t>(rows),
                           [&](std::uint32_t _run) {
                               passes = passes || (std::popcount(_run) >= target &&
                                                   AllShareALine(columnCells(x, _run)));
                           });
                if (passes)
                {
                    tables.vertical[static_cast<std::size_t>(x)] |= 1u << rows;
                }
            }
        }
        for (int xs = 0; xs < patterns; ++xs)
        {
            const auto diagonalPasses = [&](bool _main)
            {
                const auto bits = static_cast<std::uint32_t>(xs);
                // Every piece on the diagonal must share lines with the others, even those outside
                // the long run; column occupancy plays no part.
                return std::popcount(bits) >= target && AllShareALine(diagonalCells(bits, _main)) &&
                       HasRunOfAtLeast(bits, target);
            };
            tables.mainDiagonal |= static_cast<PatternSet>(diagonalPasses(true)) << xs;
            tables.antiDiagonal |= static_cast<PatternSet>(diagonalPasses(false)) << xs;
        }
    }
}

// Reports the first match in a fixed order: horizontal rows, then columns, then diagonals. A set
// that satisfies several is named after the earliest.
GamePiecesInARowType BoardGeometry::RowType(CellMask _pieces, int _targetRow) const
{
    if (_targetRow < 1)
    {
        throw std::invalid_argument("BoardGeometry.RowType - the target row must be at least 1");
    }
    // No table exists for a target above side, so this test also guards the index below.
    if (_targetRow > side || std::popcount(_pieces) < _targetRow)
    {
        return GamePiecesInARowType::NotInARow;
    }
    const TargetTables& tables = tablesByTarget[static_cast<std::size_t>(_targetRow - 1)];
    const std::uint32_t columnMask = (1u << side) - 1u;
    std::array<std::uint32_t, MaxSide> columns{};
    std::uint32_t occupancy = 0;
    CellMask rowMajor = 0;
    for (int x = 0; x < side; ++x)
    {
        const std::uint32_t column = (_pieces >> (x * side)) & columnMask;
        columns[static_cast<std::size_t>(x)] = column;
        occupancy |= static_cast<std::uint32_t>(column != 0) << x;
        rowMajor |= columnToRowMajor[static_cast<std::size_t>(x)][column];
    }
    // The horizontal lookup needs the complete occupancy, so it waits until all columns are read.
    // On side 3, pieces 0x49 give occupancy 0b111 and row 0 the pattern 0b111.
    for (int row = 0; row < side; ++row)
    {
        const std::uint32_t xs = (rowMajor >> (row * side)) & columnMask;
        if ((tables.horizontal[static_cast<std::size_t>(row)][occupancy] >> xs) & 1u)
        {
            return GamePiecesInARowType::Horizontal;
        }
    }
    std::uint32_t mainDiagonal = 0;
    std::uint32_t antiDiagonal = 0;
    for (int x = 0; x < side; ++x)
    {
        const std::uint32_t column = columns[static_cast<std::size_t>(x)];
        if ((tables.vertical[static_cast<std::size_t>(x)] >> column) & 1u)
        {
            return GamePiecesInARowType::Vertical;
        }
        // Each column adds its one cell on either diagonal at bit x, matching the patterns that
        // diagonalCells tabulated.
        mainDiagonal |= ((column >> (side - 1 - x)) & 1u) << x;
        antiDiagonal |= ((column >> x) & 1u) << x;
    }
    if (((tables.mainDiagonal >> mainDiagonal) & 1u) || ((tables.antiDiagonal >> antiDiagonal) & 1u))
    {
        return GamePiecesInARowType::Diagonal;
    }
    return GamePiecesInARowType::NotInARow;
}

} // namespace Quorvel::Game::Tessik::Engine
