/*
 * Decides which moves the drawn lines allow and whether one player's cells form a winning row.
 * Both rest on the same test: two cells are linked when one drawn segment passes through both.
 * Overloads without a geometry fetch the published one and forward to the overload that takes it.
 * The win test sorts the cells, splits them into candidate groups in one pass, then tries
 * horizontal, vertical and diagonal in that order.
 */
#include "game/Engine/GameplayHelpers.h"

#include "game/Engine/EnumerableExtension.h"
#include "game/Engine/Utilities/LineHelper.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
using Utilities::LineSegment;

// Held for the duration of one call, so a scene that publishes another board meanwhile
// cannot free the one in use.
std::shared_ptr<const BoardGeometry> PublishedGeometry()
{
    auto current = BoardGeometry::Current();
    if (!current)
    {
        throw std::logic_error("GameplayHelpers - no board geometry has been published");
    }
    return current;
}

bool OnLine(CellPosition _cell, const LineSegment& _segment)
{
    return Utilities::LineHelper::PointDistanceFromSegment(_cell, _segment) == 0.0f;
}

std::vector<LineSegment> SegmentsThrough(const BoardGeometry& _geometry, CellPosition _cell)
{
    std::vector<LineSegment> lines;
    for (const auto& segment : _geometry.Segments())
    {
        if (OnLine(_cell, segment))
        {
            lines.push_back(segment);
        }
    }
    return lines;
}

bool OnAnyLine(CellPosition _cell, const std::vector<LineSegment>& _lines)
{
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const LineSegment& _line) { return OnLine(_cell, _line); });
}

bool ByXThenY(CellPosition _a, CellPosition _b)
{
    return _a.x != _b.x ? _a.x < _b.x : _a.y < _b.y;
}

// A group of cells passes when some of its rows (or columns) is a gap-free, line-sharing run.
bool AnyRunGroupPasses(const BoardGeometry& _geometry, const std::vector<std::vector<CellPosition>>& _groups,
                       int _targetRow, bool _checkHorizontal)
{
    return std::any_of(_groups.begin(), _groups.end(),
                       [&](const std::vector<CellPosition>& _group)
                       {
                           return static_cast<int>(_group.size()) >= _targetRow &&
                                  GameplayHelpers::IsSequenceWithSharedSegments(_geometry, _group, _targetRow,
                                                                                _checkHorizontal);
                       });
}

bool DiagonalHasRow(const BoardGeometry& _geometry, const std::vector<CellPosition>& _diagonal,
                    int _targetRow)
{
    // The size test must come first: with a positive _targetRow it keeps an empty diagonal away
    // from AllSegmentsShared, which would throw.
    if (static_cast<int>(_diagonal.size()) < _targetRow ||
        !GameplayHelpers::AllSegmentsShared(_geometry, _diagonal))
    {
        return false;
    }
    std::vector<std::int32_t> xs;
    for (const auto& cell : _diagonal)
    {
        xs.push_back(cell.x);
    }
    const auto groups = TessikSystem::Extensions::EnumerableExtension::GetSequences(xs);
    return std::any_of(groups.begin(), groups.end(),
                       [&](const auto& _group) { return static_cast<int>(_group.size()) >= _targetRow; });
}
} // namespace

std::vector<CellPosition> GameplayHelpers::GetFreeNeighbours(CellPosition _cellPosition,
                                                             const std::vector<LevelPropsTileState>& _tiles)
{
    // The temporary shared_ptr lives until this full expression ends, so it outlasts the forwarded
    // call. Storing only the reference in a variable first would lose that hold.
    return GetFreeNeighbours(*PublishedGeometry(), _cellPosition, _tiles);
}

std::vector<CellPosition> GameplayHelpers::GetFreeNeighbours(const BoardGeometry& _geometry,
                                                             CellPosition _cellPosition,
                                                             const std::vector<LevelPropsTileState>& _tiles)
{
    const auto lines = SegmentsThrough(_geometry, _cellPosition);
    std::vector<CellPosition> free;
    for (int y = _cellPosition.y - 1; y <= _cellPosition.y + 1; ++y)
    {
        for (int x = _cellPosition.x - 1; x <= _cellPosition.x + 1; ++x)
        {
            const CellPosition neighbour{x, y, 0};
            if (neighbour == _cellPosition || !OnAnyLine(neighbour, lines))
            {
                continue;
            }
            for (const auto& tile : _tiles)
            {
                // Black marks a free point. A neighbour with no entry in _tiles is never added,
                // even when a line runs through it.
                if (tile.gamePieceColor == GamePieceColor::Black && tile.cellPosition == neighbour)
                {
                    free.push_back(tile.cellPosition);
                }
            }
        }
    }
    return free;
}

bool GameplayHelpers::AllSegmentsShared(const std::vector<CellPosition>& _cellPositions)
{
    return AllSegmentsShared(*PublishedGeometry(), _cellPositions);
}

bool GameplayHelpers::AllSegmentsShared(const BoardGeometry& _geometry,
                                        const std::vector<CellPosition>& _cellPositions)
{
    if (_cellPositions.empty())
    {
        throw std::invalid_argument("Sequence contains no elements");
    }
    // q also takes the value of p, so a cell on no drawn line fails even when it is the only one.
    // Different pairs may be joined by different segments; no single segment has to carry all the
    // cells.
    for (const auto& p : _cellPositions)
    {
        const auto lines = SegmentsThrough(_geometry, p);
        for (const auto& q : _cellPositions)
        {
            if (!OnAnyLine(q, lines))
            {
                return false;
            }
        }
    }
    return true;
}

bool GameplayHelpers::IsSequence(const std::vector<CellPosition>& sequence, int _targetRow,
                                 bool _checkHorizontal)
{
    if (static_cast<int>(sequence.size()) < _targetRow)
    {
        return false;
    }
    // Reached only when _targetRow is zero or less; front() below needs a cell.
    if (sequence.empty())
    {
        return true;
    }
    const CellPosition first = sequence.front();
    for (std::size_t i = 0; i < sequence.size(); ++i)
    {
        const CellPosition cell = sequence[i];
        if (_checkHorizontal ? cell.y != first.y : cell.x != first.x)
        {
            return false;
        }
        const int along = _checkHorizontal ? cell.x : cell.y;
        const int firstAlong = _checkHorizontal ? first.x : first.y;
        // Cell i must lie exactly i steps past the first, so a gap, a duplicate or a falling order
        // fails. For x values 0, 1, 3 the differences are 0, 0, 1, and the 1 does not match the
        // first x.
        if (along - static_cast<int>(i) != firstAlong)
        {
            return false;
        }
    }
    return true;
}

std::vector<std::vector<CellPosition>>
GameplayHelpers::GetSequences(const std::vector<CellPosition>& _cellPositions, int /*_targetRow*/,
                              bool _checkHorizontal)
{
    std::vector<std::vector<CellPosition>> groups;
    for (const auto& cell : _cellPositions)
    {
        bool joined = false;
        // The members of a group all have the same y (or x) and no two groups share it, so at most
        // one can match and no break is needed.
        for (auto& group : groups)
        {
            const bool sameLine =
                std::any_of(group.begin(), group.end(),
                            [&](CellPosition _member)
                            { return _checkHorizontal ? _member.y == cell.y : _member.x == cell.x; });
            if (sameLine)
            {
                group.push_back(cell);
                joined = true;
            }
        }
        if (!joined)
        {
            groups.push_back({cell});
        }
    }
    return groups;
}

bool GameplayHelpers::IsSequenceWithSharedSegments(const std::vector<CellPosition>& _cellPositions,
                                                   int _targetRow, bool _checkHorizontal)
{
    return IsSequenceWithSharedSegments(*PublishedGeometry(), _cellPositions, _targetRow, _checkHorizontal);
}

bool GameplayHelpers::IsSequenceWithSharedSegments(const BoardGeometry& _geometry,
                                                   const std::vector<CellPosition>& _cellPositions,
                                                   int _targetRow, bool _checkHorizontal)
{
    const auto groups = GetSequences(_cellPositions, _targetRow, _checkHorizontal);
    return std::any_of(groups.begin(), groups.end(),
                       [&](const std::vector<CellPosition>& _group) {
                           return IsSequence(_group, _targetRow, _checkHorizontal) &&
                                  AllSegmentsShared(_geometry, _group);
                       });
}

GamePiecesInARowType GameplayHelpers::AreGamePiecesInARow(const std::vector<CellPosition>& _cellPositions,
                                                          int _targetRow)
{
    return AreGamePiecesInARow(*PublishedGeometry(), _cellPositions, _targetRow);
}

GamePiecesInARowType GameplayHelpers::AreGamePiecesInARow(const BoardGeometry& _geometry,
                                                          const std::vector<CellPosition>& _cellPositions,
                                                          int _targetRow)
{
    if (static_cast<int>(_cellPositions.size()) < _targetRow)
    {
        return GamePiecesInARowType::NotInARow;
    }
    // Reached only when _targetRow is zero or less, as the size test has returned otherwise;
    // sorted.front() below needs at least one cell.
    if (_cellPositions.empty())
    {
        throw std::invalid_argument("Sequence contains no elements");
    }
    std::vector<CellPosition> sorted = _cellPositions;
    // IsSequence needs rising coordinates. This order makes x rise along each row and y rise along
    // each column, and keeps the cells of a column next to each other.
    std::stable_sort(sorted.begin(), sorted.end(), ByXThenY);

    // Both lists start with one empty group: previous begins as the first cell, so the first step
    // is 0 and fills it.
    std::vector<std::vector<CellPosition>> columnRuns(1);
    std::vector<std::vector<CellPosition>> rowRuns(1);
    std::vector<CellPosition> mainDiagonal;
    std::vector<CellPosition> antiDiagonal;
    CellPosition previous = sorted.front();
    const int boardWidth = _geometry.BoardSize().x;
    for (const auto& cell : sorted)
    {
        // Only a step in x above 1 opens a new group, so a group may span several rows until
        // GetSequences splits it by y. (0,0), (1,0), (2,0) stay together and give Horizontal for a
        // target of 3 if lines join them.
        if (std::abs(cell.x - previous.x) <= 1)
        {
            columnRuns.back().push_back(cell);
        }
        else
        {
            columnRuns.push_back({cell});
        }
        // For (0,0), (1,-2), (1,-1), (1,0) the y step from 0 to -2 opens a second group, which
        // then holds the whole run at x = 1.
        if (std::abs(cell.y - previous.y) <= 1)
        {
            rowRuns.back().push_back(cell);
        }
        else
        {
            rowRuns.push_back({cell});
        }
        // Absolute values let the diagonal run through negative y as well: (2,-2) is taken just
        // like (2,2).
        if (std::abs(cell.y) == std::abs(cell.x))
        {
            mainDiagonal.push_back(cell);
        }
        // With a board width of 3 the test is x - 2 == y, which picks (0,-2), (1,-1) and (2,0).
        if (cell.x - boardWidth + 1 == cell.y)
        {
            antiDiagonal.push_back(cell);
        }
        previous = cell;
    }

    // The first hit returns, so cells that form both a horizontal and a vertical row are reported
    // as Horizontal.
    if (AnyRunGroupPasses(_geometry, columnRuns, _targetRow, true))
    {
        return GamePiecesInARowType::Horizontal;
    }
    if (AnyRunGroupPasses(_geometry, rowRuns, _targetRow, false))
    {
        return GamePiecesInARowType::Vertical;
    }
    if (DiagonalHasRow(_geometry, mainDiagonal, _targetRow) ||
        DiagonalHasRow(_geometry, antiDiagonal, _targetRow))
    {
        return GamePiecesInARowType::Diagonal;
    }
    return GamePiecesInARowType::NotInARow;
}

} // namespace Quorvel::Game::Tessik::Engine
