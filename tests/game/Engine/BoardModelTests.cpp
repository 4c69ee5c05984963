/*
 * Checks the board's data model and geometry: the tile list and its copies, the grouping of
 * numbers into sequences, the stroke that draws the board lines, and point-to-line distance. Tile
 * order ties the parts together, since the vertex indices of the line layout point into the cell
 * list that the board state produces. Cells run column by column with y rising inside a column.
 */
#include "game/Engine/BoardLineLayout.h"
#include "game/Engine/EnumerableExtension.h"
#include "game/Engine/LevelPropsBoardState.h"
#include "game/Engine/Utilities/LineHelper.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{
using namespace Quorvel::Game::Tessik::Engine;
using Quorvel::Game::Tessik::TessikSystem::Extensions::EnumerableExtension;
using Utilities::LineHelper;
using Utilities::LineSegment;

TEST(LevelPropsBoardState, EmptyGridListsCellsInBoardOrder)
{
    // The second argument is the middle cell here, so x runs from 0 to 2 and y from -2 to 0. A
    // cell's index is 3 * x + y + 2.
    const LevelPropsBoardState board({3, 3}, {1, -1});
    const std::vector<CellPosition> expected{{0, -2, 0}, {0, -1, 0}, {0, 0, 0},  {1, -2, 0}, {1, -1, 0},
                                             {1, 0, 0},  {2, -2, 0}, {2, -1, 0}, {2, 0, 0}};
    ASSERT_EQ(board.tileStates.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(board.tileStates[i].cellPosition, expected[i]);
        EXPECT_EQ(board.tileStates[i].gamePieceColor, GamePieceColor::Black);
    }
    // A grid with a zero side holds no tiles and is not an error.
    EXPECT_TRUE(LevelPropsBoardState({0, 3}, {1, -1}).tileStates.empty());
}

TEST(LevelPropsBoardState, CopyWithMoveLeavesTheSourceAndChangesOneEntry)
{
    const LevelPropsBoardState empty({3, 3}, {1, -1});
    const LevelPropsTileState move{{1, -1, 0}, GamePieceColor::Red};
    const LevelPropsBoardState moved(empty.tileStates, move);
    int changed = 0;
    for (std::size_t i = 0; i < empty.tileStates.size(); ++i)
    {
        EXPECT_EQ(empty.tileStates[i].gamePieceColor, GamePieceColor::Black);
        changed += moved.tileStates[i] != empty.tileStates[i];
    }
    EXPECT_EQ(changed, 1);
    // Cell (1, -1) has index 3 * 1 - 1 + 2 = 4, the middle of the list.
    EXPECT_EQ(moved.tileStates[4], move);
    EXPECT_EQ(LevelPropsBoardState({3, 3}, {1, -1}, move), moved);

    LevelPropsBoardState offBoard = empty;
    // A cell that is not on the board is ignored: no tile is added and nothing is thrown.
    offBoard.UpdateTile({{7, 7, 0}, GamePieceColor::Green});
    EXPECT_EQ(offBoard, empty);
}

TEST(LevelPropsTileState, EqualOnlyWithSameCellAndColour)
{
    const LevelPropsTileState green{{1, 0, 0}, GamePieceColor::Green};
    EXPECT_EQ(green, (LevelPropsTileState{{1, 0, 0}, GamePieceColor::Green}));
    EXPECT_NE(green, (LevelPropsTileState{{1, 0, 0}, GamePieceColor::Red}));
    EXPECT_NE(green, (LevelPropsTileState{{0, 0, 0}, GamePieceColor::Green}));
}

TEST(EnumerableExtension, GroupsDependOnSourceOrder)
{
    using Groups = std::vector<std::vector<std::int32_t>>;
    EXPECT_EQ(EnumerableExtension::GetSequences({5}), (Groups{{5}}));
    EXPECT_EQ(EnumerableExtension::GetSequences({1, 2, 4, 5}), (Groups{{1, 2}, {4, 5}}));
    EXPECT_EQ(EnumerableExtension::GetSequences({2, 1, 3}), (Groups{{2, 1, 3}}));
    EXPECT_EQ(EnumerableExtension::GetSequences({1, 2, 3}), (Groups{{1, 2, 3}}));
    // The results fit taking the values in order and adding each to every group that already holds
    // a neighbour one away. Here 1 and 3 open separate groups and 2 then joins both, whereas in 2,
    // 1, 3 the leading 2 draws everything into one group.
    EXPECT_EQ(EnumerableExtension::GetSequences({1, 3, 2}), (Groups{{1, 2}, {3, 2}}));
    EXPECT_THROW(EnumerableExtension::GetSequences({}), std::invalid_argument);
}

TEST(BoardLineLayout, ThreeByThreeSegmentsAndVertices)
{
    const LevelPropsBoardState board({3, 3}, {1, -1});
    std::vector<CellPosition> cells;
    for (const auto& tile : board.tileStates)
    {
        cells.push_back(tile.cellPosition);
    }
    // One unbroken stroke through 13 vertices gives 12 segments: the outer square, both diagonals,
    // then the middle column 3 to 5 and the middle row 1 to 7. Some edges are passed twice because
    // the stroke never lifts.
    const std::array<int, 13> vertices{0, 2, 8, 6, 0, 8, 2, 6, 3, 5, 2, 1, 7};
    EXPECT_EQ(BoardLineLayout::VertexIndices({3, 3}), vertices);
    const auto segments = BoardLineLayout::Segments({3, 3}, cells);
    ASSERT_EQ(segments.size(), 12u);
    for (std::size_t i = 0; i < segments.size(); ++i)
    {
        EXPECT_EQ(segments[i], LineSegment(cells[vertices[i]], cells[vertices[i + 1]]))
            << "segment " << i + 1;
    }
    // Five cells cover indices 0 to 4 only, and the second segment already needs vertex 8.
    EXPECT_THROW(BoardLineLayout::Segments({3, 3}, std::span(cells).first(5)), std::out_of_range);
}

TEST(LineHelper, DistanceToTheLineThroughASegment)
{
    // The point lies beyond the segment's end but on its line, so the distance is zero: the
    // segment is treated as endless.
    EXPECT_EQ(LineHelper::PointDistanceFromSegment({2, 0, 0}, LineSegment({1, 0, 0}, {0, 0, 0})), 0.0f);
    // The line is y = x - 2, which passes the point at 1 / sqrt(2).
    EXPECT_NEAR(LineHelper::PointDistanceFromSegment({1, -2, 0}, LineSegment({0, -2, 0}, {2, 0, 0})), 0.7071f,
                1e-4f);
    // A segment without length has no direction, so the distance to its single point is used: 3,
    // 4, 5.
    EXPECT_EQ(LineHelper::PointDistanceFromSegment({3, 4, 0}, LineSegment({0, 0, 0}, {0, 0, 0})), 5.0f);
}
} // namespace
