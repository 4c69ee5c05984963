/*
 * Checks the row, sequence and neighbour rules of GameplayHelpers on hand-written boards, then
 * uses those rules as the reference for the bit-mask answers of BoardGeometry. Calls that name no
 * geometry work on the published one, which the fixture sets to 3x3; 5x5 checks pass their
 * geometry explicitly. For the comparison, a mask is turned into cells, both sides are asked the
 * same question, and the answers must agree. The 3x3 board is covered exhaustively, the 5x5 board
 * by enumeration of small sets plus seeded random masks.
 */
#include "game/Engine/BoardGeometry.h"
#include "game/Engine/GameplayHelpers.h"
#include "game/Engine/LevelPropsBoardState.h"

#include <bit>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>

namespace
{
using namespace Quorvel::Game::Tessik::Engine;
using Row = GamePiecesInARowType;

class GameplayHelpersTest : public ::testing::Test
{
protected:
    // The published geometry is shared by the whole process, so TearDown must withdraw it or the
    // next test would inherit a 3x3 board it did not ask for.
    void SetUp() override { BoardGeometry::Publish(three); }
    void TearDown() override { BoardGeometry::Publish(nullptr); }

    std::shared_ptr<const BoardGeometry> three = BoardGeometry::Create({3, 3});
    std::shared_ptr<const BoardGeometry> five = BoardGeometry::Create({5, 5});
};

TEST_F(GameplayHelpersTest, FreeNeighboursFollowTheLinesInScanOrder)
{
    LevelPropsBoardState board({3, 3}, {1, -1});
    using Cells = std::vector<CellPosition>;
    // Scan order is y from -2 up to 0, with x rising inside each y. The middle of an edge has
    // three neighbours only: the diagonal cells {0, -1} and {2, -1} touch it but no line joins
    // them to it, while the centre below is joined to all eight others.
    EXPECT_EQ(GameplayHelpers::GetFreeNeighbours({1, -2, 0}, board.tileStates),
              (Cells{{0, -2, 0}, {2, -2, 0}, {1, -1, 0}}));
    EXPECT_EQ(
        GameplayHelpers::GetFreeNeighbours({1, -1, 0}, board.tileStates),
        (Cells{{0, -2, 0}, {1, -2, 0}, {2, -2, 0}, {0, -1, 0}, {2, -1, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    // Occupied cells drop out whichever colour holds them, which leaves just the centre free.
    board.UpdateTile({{0, -2, 0}, GamePieceColor::Green});
    board.UpdateTile({{2, -2, 0}, GamePieceColor::Red});
    EXPECT_EQ(GameplayHelpers::GetFreeNeighbours({1, -2, 0}, board.tileStates), (Cells{{1, -1, 0}}));
}

TEST_F(GameplayHelpersTest, RowKindsOnThreeByThree)
{
    // Three corners and a pair that is too short give no row. The last case holds four pieces for
    // a target of 3: the three on y = 0 still count, and the stray {1, -2} does not spoil them.
    const struct
    {
        std::vector<CellPosition> cells;
        Row expected;
    } cases[] = {
        {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, Row::Horizontal},
        {{{0, -2, 0}, {0, -1, 0}, {0, 0, 0}}, Row::Vertical},
        {{{0, 0, 0}, {1, -1, 0}, {2, -2, 0}}, Row::Diagonal},
        {{{0, -2, 0}, {1, -1, 0}, {2, 0, 0}}, Row::Diagonal},
        {{{0, 0, 0}, {2, 0, 0}, {0, -2, 0}}, Row::NotInARow},
        {{{0, 0, 0}, {1, 0, 0}}, Row::NotInARow},
        {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, -2, 0}}, Row::Horizontal},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GameplayHelpers::AreGamePiecesInARow(c.cells, 3), c.expected);
    }
    // These corners were NotInARow above yet pass here, so this check alone cannot decide whether
    // there is a row.
    EXPECT_TRUE(GameplayHelpers::AllSegmentsShared({{0, 0, 0}, {2, 0, 0}, {0, -2, 0}}));
}

TEST_F(GameplayHelpersTest, RowsOnFiveByFiveNeedADrawnLine)
{
    // By coordinates alone these three touching cells would be a row of 3, but the 5x5 board draws
    // no line through them. The middle lines y = -2 and x = 2 do carry rows, and four cells out of
    // the five are enough there.
    EXPECT_EQ(GameplayHelpers::AreGamePiecesInARow(*five, {{0, -1, 0}, {1, -1, 0}, {2, -1, 0}}, 3),
              Row::NotInARow);
    EXPECT_EQ(
        GameplayHelpers::AreGamePiecesInARow(*five, {{0, -2, 0}, {1, -2, 0}, {2, -2, 0}, {3, -2, 0}}, 4),
        Row::Horizontal);
    EXPECT_EQ(
        GameplayHelpers::AreGamePiecesInARow(*five, {{2, -4, 0}, {2, -3, 0}, {2, -2, 0}, {2, -1, 0}}, 4),
        Row::Vertical);
}

TEST_F(GameplayHelpersTest, SequencesAndTheirOrder)
{
    const auto row = [](std::vector<int> _xs)
    {
        std::vector<CellPosition> cells;
        for (int x : _xs)
        {
            cells.push_back({x, 0, 0});
        }
        return cells;
    };
    // The order of the input matters: 2, 3, 4 is a sequence while 4, 3, 2 is not, so callers have
    // to sort first. A gap, too few cells or a step off the line fails as well.
    EXPECT_TRUE(GameplayHelpers::IsSequence(row({2, 3, 4}), 3, true));
    EXPECT_FALSE(GameplayHelpers::IsSequence(row({4, 3, 2}), 3, true));
    EXPECT_FALSE(GameplayHelpers::IsSequence(row({0, 1, 3}), 3, true));
    EXPECT_FALSE(GameplayHelpers::IsSequence(row({0, 1}), 3, true));
    EXPECT_FALSE(GameplayHelpers::IsSequence({{0, 0, 0}, {1, -1, 0}, {2, 0, 0}}, 3, true));

    // Cells are grouped by their shared y: {0, 0} and {2, 0} form one group and {1, -1} the other.
    // The gap at x = 1 does not split the first group, so a group is not yet a proven sequence.
    const auto groups = GameplayHelpers::GetSequences({{0, 0, 0}, {1, -1, 0}, {2, 0, 0}}, 3, true);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0], (std::vector<CellPosition>{{0, 0, 0}, {2, 0, 0}}));
    EXPECT_THROW(GameplayHelpers::AllSegmentsShared({}), std::invalid_argument);
}

TEST(GameplayHelpersWithoutGeometry, IsAProgrammingError)
{
    // A plain TEST is used because the fixture would publish a board in SetUp. Withdrawing the
    // geometry here as well keeps the test independent of what ran before it.
    BoardGeometry::Publish(nullptr);
    EXPECT_THROW(GameplayHelpers::AreGamePiecesInARow({{0, 0, 0}}, 1), std::logic_error);
}

std::vector<CellPosition> CellsOf(const BoardGeometry& _geometry, BoardGeometry::CellMask _mask)
{
    std::vector<CellPosition> cells;
    // Each step takes the lowest set bit as a cell index and then clears it. For binary 10100 that
    // gives index 2, leaves 10000, gives index 4 and ends at 0, so cells come out in rising index
    // order.
    for (; _mask != 0; _mask &= _mask - 1)
    {
        cells.push_back(_geometry.CellAt(std::countr_zero(_mask)));
    }
    return cells;
}

// The computer scores boards on bit masks; its answers must be the rule function's, cell set for
// cell set, for the target row and for the row of 2 it also asks. Cells go in reversed board
// order so that the rule's own sort is exercised too.
void ExpectMaskTestsMatchRules(const BoardGeometry& _geometry, BoardGeometry::CellMask _mask, int _target)
{
    auto cells = CellsOf(_geometry, _mask);
    std::reverse(cells.begin(), cells.end());
    // The empty set is answered here and not handed to the rule, because mask 0 is among the masks
    // the callers try.
    const auto rule = [&](int _row)
    { return cells.empty() ? Row::NotInARow : GameplayHelpers::AreGamePiecesInARow(_geometry, cells, _row); };
    const Row expected = rule(_target);
    const Row expectedTwo = rule(2);
    // A failed ASSERT returns from this helper only, so the loops that call it go on to the next
    // mask; the printed mask and target identify the case.
    ASSERT_EQ(_geometry.RowType(_mask, _target), expected) << "mask " << _mask << " target " << _target;
    ASSERT_EQ(_geometry.RowType(_mask, 2), expectedTwo) << "mask " << _mask;
    // One call answers both questions: win is for the target row, aligned is for a row of 2.
    const auto tests = _geometry.TestRows(_mask, _target);
    ASSERT_EQ(tests.win, expected != Row::NotInARow) << "mask " << _mask << " target " << _target;
    ASSERT_EQ(tests.aligned, expectedTwo != Row::NotInARow) << "mask " << _mask;
}

TEST_F(GameplayHelpersTest, MaskRowTestMatchesRulesOnEveryThreeByThreeSet)
{
    // Nine cells give the masks 0 to 511, hence the inclusive bound. Target 4 is longer than any
    // line on this board, so it covers the case that can never be met.
    for (BoardGeometry::CellMask mask = 0; mask <= three->AllCells(); ++mask)
    {
        for (int target = 1; target <= 4; ++target)
        {
            ExpectMaskTestsMatchRules(*three, mask, target);
        }
    }
}

TEST_F(GameplayHelpersTest, MaskRowTestMatchesRulesOnFiveByFiveSetsOfUpToFivePieces)
{
    // Every set up to the pieces per player, then random larger ones: the deploy tree offers
    // both colours everywhere, so one side may hold more than its own pieces.
    const auto visit = [&](auto&& _self, BoardGeometry::CellMask _mask, int _from, int _left) -> void
    {
        ExpectMaskTestsMatchRules(*five, _mask, 4);
        // Continuing from i + 1 adds cells in rising order only, so each set is visited once. With
        // 25 cells and at most five pieces that makes 68406 sets, the empty one included.
        for (int i = _from; _left > 0 && i < five->CellCount(); ++i)
        {
            _self(_self, _mask | (1u << i), i + 1, _left - 1);
        }
    };
    visit(visit, 0, 0, 5);
    // The fixed seed makes a failing mask come back on every run.
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i)
    {
        // Masking drops the random bits beyond the last cell, which stand for no position. The
        // targets drawn below run from 1 to 6, one more than the board is wide.
        const auto mask = static_cast<BoardGeometry::CellMask>(random()) & five->AllCells();
        ExpectMaskTestsMatchRules(*five, mask, 1 + static_cast<int>(random() % 6));
    }
}

TEST_F(GameplayHelpersTest, LineNeighboursMatchTheRuleOnEveryPoint)
{
    for (const auto& geometry : {three, five})
    {
        // With no piece on the board, free neighbours are simply all neighbours, so the rule's
        // answer can be compared with the geometry's fixed tables.
        const LevelPropsBoardState empty(geometry->BoardSize(), {1, -1});
        for (int p = 0; p < geometry->CellCount(); ++p)
        {
            std::vector<CellPosition> scanOrder;
            for (int n : geometry->LineNeighboursInScanOrder(p))
            {
                scanOrder.push_back(geometry->CellAt(n));
            }
            EXPECT_EQ(scanOrder,
                      GameplayHelpers::GetFreeNeighbours(*geometry, geometry->CellAt(p), empty.tileStates));
            // The mask form is compared by count alone; the order and identity of the cells are
            // checked through the list above.
            EXPECT_EQ(std::popcount(geometry->LineNeighbours(p)), static_cast<int>(scanOrder.size()));
        }
    }
}

TEST(BoardGeometry, RejectsLayoutsTheRulesDoNotSupport)
{
    EXPECT_THROW(BoardGeometry::Create({3, 4}), std::invalid_argument);
    EXPECT_THROW(BoardGeometry::Create({6, 6}), std::invalid_argument);
    EXPECT_THROW(BoardGeometry::Create({3, 3}, {1, 1}), std::invalid_argument);
    // Here the layout is valid and it is the target of 0 that is refused; 1 is the smallest target
    // the tests above use.
    EXPECT_THROW(BoardGeometry::Create({3, 3})->RowType(1, 0), std::invalid_argument);
}
} // namespace
