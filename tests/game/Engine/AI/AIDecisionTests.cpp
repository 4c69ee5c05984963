#include "game/Engine/AI/AIComputerDecision.h"
#include "game/Engine/AI/AIComputerPlayer.h"
#include "game/Engine/AI/AIGamePieceSelection.h"
#include "game/Engine/AI/AITileSelection.h"
#include "game/Engine/AI/AIWorkerPool.h"
#include "game/Engine/AI/AiHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <string>

namespace
{
using namespace Quorvel::Game::Tessik::Engine;
using Node = AIMinMaxBoardGameStateNode;
constexpr int Off = AIBoardSnapshot::NotOnBoard;

// Collects a decision's timing lines by caller.
struct LogLines
{
    // Guards callers, so that the sink may be called from several threads while a test counts.
    std::mutex mutex;
    std::vector<std::string> callers;

    AITimingLog Sink()
    {
        // The sink captures this, so the LogLines object must outlive every copy of the returned
        // function.
        return [this](std::string_view _caller, std::string_view)
        {
            const std::lock_guard lock(mutex);
            callers.emplace_back(_caller);
        };
    }
    int Count(const std::string& _caller)
    {
        const std::lock_guard lock(mutex);
        return static_cast<int>(std::count(callers.begin(), callers.end(), _caller));
    }
};

class AIDecisionTest : public ::testing::Test
{
protected:
    // Fixture members such as lines are destroyed after TearDown, so work still queued or running
    // in the pool has to end here first.
    void TearDown() override { AIWorkerPool::WaitIdle(); }

    AIBoardSnapshot Snapshot(std::shared_ptr<const BoardGeometry> _geometry, std::vector<int> _starter,
                             std::vector<int> _second, int _ai, int _winRowCount)
    {
        AIBoardSnapshot snapshot;
        snapshot.geometry = std::move(_geometry);
        snapshot.winRowCount = _winRowCount;
        // Read before _starter is moved from two lines below. The count comes from the starter's
        // list alone; _second may have another length, as in the test with one piece against two.
        snapshot.gamePiecesPerPlayer = static_cast<std::int32_t>(_starter.size());
        snapshot.players = {{std::move(_starter)}, {std::move(_second)}};
        snapshot.aiPlayer = _ai;
        snapshot.startingPlayer = 0;
        return snapshot;
    }
    // Rows run downwards from y = 0, so the bottom row of a 3 x 3 board is y = -2.
    int Cell(const BoardGeometry& _geometry, int _x, int _y) { return _geometry.IndexOf({_x, _y, 0}); }

    std::shared_ptr<const BoardGeometry> three = BoardGeometry::Create({3, 3});
    std::shared_ptr<const BoardGeometry> five = BoardGeometry::Create({5, 5});
    LogLines lines;
};

TEST_F(AIDecisionTest, FirstPlacementOfTheGameIsARandomPointWithoutATree)
{
    const AIBoardSnapshot snapshot = Snapshot(three, {Off, Off, Off}, {Off, Off, Off}, 0, 3);
    std::mt19937 random(3);
    const int before = Node::InstanceCount();
    const int tile = AITileSelection::SelectGameTileDeployPhase({snapshot, {}, {}, lines.Sink()}, random);
    // An unchanged node count proves that no search tree was built, not even one that was thrown
    // away again.
    EXPECT_EQ(Node::InstanceCount(), before);
    EXPECT_GE(tile, 0);
    EXPECT_LT(tile, 9);
    EXPECT_EQ(lines.Count("SelectGameTile"), 0);
}

TEST_F(AIDecisionTest, RandomFreePointFavoursAFreeCentre)
{
    // Points 0, 1 and 8 are taken, which leaves six free ones, the centre (4) among them.
    AIBoardSnapshot snapshot = Snapshot(three, {0, 1, Off}, {8, Off, Off}, 1, 3);
    std::mt19937 random(11);
    int centre = 0;
    for (int i = 0; i < 1000; ++i)
    {
        const int tile = AITileSelection::SelectRandomFreeTile(snapshot, random);
        EXPECT_EQ((snapshot.Occupied() >> tile) & 1u, 0u);
        centre += tile == 4;
    }
    // The centre is expected with 0.4 outright plus a sixth of the remaining 0.6, together 0.5 or
    // about 500 of 1000 draws. The standard deviation is near 16, so a tolerance of 60 leaves
    // almost four of them.
    EXPECT_NEAR(centre, 1000 * (0.4 + 0.6 / 6), 60);
    // Five and four pieces fill all nine points; with nothing left to draw, the call must throw
    // instead of returning an occupied point.
    snapshot.players = {{{0, 1, 2, 3, 4}}, {{5, 6, 7, 8}}};
    EXPECT_THROW(AITileSelection::SelectRandomFreeTile(snapshot, random), std::out_of_range);
}

TEST_F(AIDecisionTest, DeployWithPiecesLeftPressesTheFirstUnplacedPieceAtOnceAndSearchesThePoint)
{
    // Which free point the search picks may vary with the order in which parallel searches tie.
    AIBoardSnapshot snapshot =
        Snapshot(three, {Cell(*three, 0, 0), Cell(*three, 1, 0), Off}, {4, Off, Off}, 1, 3);
    snapshot.previousPlayer = 0;
    snapshot.previousPlayerLastPlayedCell = Cell(*three, 1, 0);
    snapshot.players[1].pieceCells = {Off, 4, Off};
    AIComputerPlayer computer({}, 1, std::make_shared<AISimulatedClock>(), lines.Sink());
    const auto move = computer.Decide(snapshot, true);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->piece, (AIPieceRef{1, 0}));
    EXPECT_EQ((snapshot.Occupied() >> move->target) & 1u, 0u);
    EXPECT_EQ(lines.Count("SelectPieceDeployPhase"), 0);
    EXPECT_EQ(lines.Count("SelectGameTile"), 3);
}

TEST_F(AIDecisionTest, LastPieceLookAheadBlocksTheOpponentsLineWithoutADeploySearch)
{
    // 5 x 5, five pieces each, four in a row: found by playing random deploys until the
    // look-ahead of the AI's last piece saw a line ending in the other side's win.
    AIBoardSnapshot snapshot = Snapshot(five, {16, 12, 22, 4, 20}, {1, 10, 5, 23, Off}, 1, 4);
    snapshot.previousPlayer = 0;
    snapshot.previousPlayerLastPlayedCell = 20;
    AISettings settings;
    settings.timeout = 60000; // never reached: only the look-ahead's result is under test
    AIComputerPlayer computer(settings, 1, std::make_shared<AISimulatedClock>(), lines.Sink());
    const auto move = computer.Decide(snapshot, true);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->piece, (AIPieceRef{1, 4}));
    // Two candidates share the deciding value, and candidates of equal value keep the order in which
    // their parallel piece searches finished: either one's start point is the AI's answer.
    EXPECT_THAT(move->target, ::testing::AnyOf(17, 21));
    EXPECT_EQ(lines.Count("SelectPieceDeployPhase"), 1);
    EXPECT_EQ(lines.Count("SelectGameTile"), 0);
}

TEST_F(AIDecisionTest, DeploySearchBeyondTheTimeOutFallsBackToARandomFreePoint)
{
    AIBoardSnapshot snapshot = Snapshot(five, {12, Off, Off, Off, Off}, {Off, Off, Off, Off, Off}, 1, 4);
    snapshot.previousPlayer = 0;
    snapshot.previousPlayerLastPlayedCell = 12;
    AISettings settings;
    // Short enough that the time-out, not the byte cap, ends the search: on many cores the tree
    // filled its 192 MiB in 13 ms.
    settings.timeout = 5;
    settings.maxTreeBytes = std::int64_t{192} << 20;
    const auto clock = std::make_shared<AISimulatedClock>();
    AIComputerPlayer computer(settings, 1, clock);
    const auto start = clock->Now();
    const auto move = computer.Decide(snapshot, true);
    ASSERT_TRUE(move);
    EXPECT_GE(clock->Now() - start, std::chrono::milliseconds(5));
    EXPECT_NE(move->target, 12);
    EXPECT_GE(move->target, 0);
}

TEST_F(AIDecisionTest, OnBoardStarterMovesStraightToAOneStepWin)
{
    // Green (the AI, starting) wins with (2, -1) -> (2, 0).
    const auto& g = *three;
    const AIBoardSnapshot snapshot = Snapshot(three, {Cell(g, 0, 0), Cell(g, 1, 0), Cell(g, 2, -1)},
                                              {Cell(g, 0, -2), Cell(g, 1, -2), Cell(g, 0, -1)}, 0, 3);
    AIComputerPlayer computer({}, 1);
    const auto move = computer.Decide(snapshot, false);
    ASSERT_TRUE(move);
    // Piece 2 is the one on (2, -1), third in the starter's list. Its arrival on (2, 0) completes
    // the row (0, 0), (1, 0), (2, 0).
    EXPECT_EQ(move->piece, (AIPieceRef{0, 2}));
    EXPECT_EQ(move->target, Cell(g, 2, 0));
}

// The random fallback picks only among pieces that can move and among their free neighbours: over many
// draws every such move comes up and no other, whichever pieces are hemmed in.
TEST_F(AIDecisionTest, RandomOnBoardMoveDrawsOnlyLegalMoves)
{
    const auto& g = *five;
    struct Case
    {
        const char* name;
        std::vector<int> ai;
        std::vector<int> other;
        std::set<std::pair<int, int>> moves; // (piece, target)
    };
    // Middle row y = -2 of 5 x 5 is drawn; (1, -2) between Red on (0, -2) and (2, -2) is hemmed in, so
    // is the corner (0, 0) once Red holds (1, 0), (0, -1) and (1, -1).
    const std::vector<Case> cases{
        {"one of three can move",
         {Cell(g, 1, -2), Cell(g, 0, 0), Cell(g, 4, -4)},
         {Cell(g, 0, -2), Cell(g, 2, -2), Cell(g, 1, 0), Cell(g, 0, -1), Cell(g, 1, -1), Cell(g, 3, -3),
          Cell(g, 4, -3)},
         {{2, Cell(g, 3, -4)}}},
        {"two can move",
         {Cell(g, 1, -2), Cell(g, 4, -4), Cell(g, 0, -4)},
         {Cell(g, 0, -2), Cell(g, 2, -2), Cell(g, 3, -3), Cell(g, 4, -3), Cell(g, 0, -3), Cell(g, 1, -3)},
         {{1, Cell(g, 3, -4)}, {2, Cell(g, 1, -4)}}},
        {"none can move", {Cell(g, 1, -2)}, {Cell(g, 0, -2), Cell(g, 2, -2)}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const AIBoardSnapshot snapshot = Snapshot(five, c.ai, c.other, 0, 4);
        std::mt19937 random(1);
        std::set<std::pair<int, int>> drawn;
        for (int draw = 0; draw < 200; ++draw)
        {
            if (const auto move = AIGamePieceSelection::RandomOnBoardMove(snapshot, random))
            {
                EXPECT_EQ(move->piece.player, 0);
                drawn.emplace(move->piece.piece, move->target);
            }
        }
        EXPECT_EQ(drawn, c.moves);
    }
}

TEST_F(AIDecisionTest, OnBoardWithoutAMovablePiecePressesNothing)
{
    // Green's only piece on the middle row is hemmed in by Red on both sides: the turn can only run out.
    const auto& g = *five;
    const AIBoardSnapshot snapshot = Snapshot(five, {Cell(g, 1, -2)}, {Cell(g, 0, -2), Cell(g, 2, -2)}, 0, 4);
    AIComputerPlayer computer({}, 1);
    EXPECT_FALSE(computer.Decide(snapshot, false));
}

// With no published choice the point routine waits out its time-out and presses a random free point.
// Ten minutes: the simulated clock jumps to the time-out while no worker computes, so the test would
// hang without the jump.
TEST_F(AIDecisionTest, APointRoutineWithoutAChoiceWaitsOutItsTimeOutOnTheSimulatedClock)
{
    const auto& g = *three;
    const AIBoardSnapshot snapshot = Snapshot(three, {Cell(g, 0, 0), Cell(g, 1, 0), Cell(g, 2, -1)},
                                              {Cell(g, 0, -2), Cell(g, 1, -2), Cell(g, 0, -1)}, 0, 3);
    const auto clock = std::make_shared<AISimulatedClock>();
    const AIDecisionContext context{snapshot, {}, {}, {}, clock};
    std::mt19937 random(1);
    int pressed = Off;
    const auto start = clock->Now();
    AIComputerDecision::RunToEnd(AIComputerDecision::SelectTile(
        context, false, Off, std::chrono::minutes(10), *clock, random, [&](int _cell) { pressed = _cell; }));
    EXPECT_GE(clock->Now() - start, std::chrono::minutes(10));
    ASSERT_NE(pressed, Off);
    EXPECT_EQ((snapshot.Occupied() >> pressed) & 1u, 0u);
}

// The piece routine's tables over hand-built candidates: root -> start -> end per candidate.
class AIChoiceTablesTest : public AIDecisionTest
{
protected:
    // Owns the nodes to which the candidates point, so it has to live as long as they are used.
    AIMinMaxNodeArena arena;
    std::uint32_t nextBoard = 0;

    // Builds one line of play for a piece of player 0. The nodes are linked upwards through their
    // parents but are not queued as children, so a table can walk from end to start to root, not
    // down. Each node gets a distinct board number.
    BestMoveProperties Candidate(int _piece, int _startCell, std::int32_t _startValue, int _endCell,
                                 std::int32_t _endValue)
    {
        Node* root = arena.New(nullptr, 0, {}, {++nextBoard, 0});
        Node* start =
            arena.New(root, _startValue, {static_cast<std::uint8_t>(_startCell), GamePieceColor::Green},
                      {++nextBoard, 0});
        Node* end = arena.New(start, _endValue, {static_cast<std::uint8_t>(_endCell), GamePieceColor::Green},
                              {++nextBoard, 0});
        return {{0, _piece}, start, end};
    }
};

TEST_F(AIChoiceTablesTest, OnBoardChoice)
{
    const auto& g = *three;
    // Piece 0 on (0, 0) with free neighbours (1, 0) and (1, -1); piece 1 on (2, -2).
    const AIBoardSnapshot starter =
        Snapshot(three, {Cell(g, 0, 0), Cell(g, 2, -2)}, {Cell(g, 0, -1), Cell(g, 2, -1)}, 0, 3);
    AIBoardSnapshot second = starter;
    second.aiPlayer = 1;
    const int right = Cell(g, 1, 0);
    const int centre = Cell(g, 1, -1);
    const int far = Cell(g, 2, 0); // not a neighbour of (0, 0)
    // Candidate(0, right, 5, centre, 10) reads: piece 0 steps to right, worth 5, and its line ends
    // on centre, worth 10. Since centre is a free neighbour of (0, 0), the first case goes there
    // at once; the second ends on far, so the step to right is played.
    const struct
    {
        const AIBoardSnapshot* snapshot;
        std::vector<BestMoveProperties> candidates;
        AIPieceRef piece;
        int target;
    } cases[] = {
        // Starter: the highest line ending in its win, to a reachable end...
        {&starter, {Candidate(1, 5, 0, 1, -5), Candidate(0, right, 5, centre, 10)}, {0, 0}, centre},
        // ...or to its start when the end is out of reach.
        {&starter, {Candidate(1, 5, 0, 1, -5), Candidate(0, right, 5, far, 10)}, {0, 0}, right},
        // The lowest line ending in the other side's win.
        {&starter, {Candidate(0, centre, -5, right, -10), Candidate(1, 5, 5, 1, 5)}, {0, 0}, right},
        // Otherwise the highest start.
        {&starter, {Candidate(0, centre, -5, right, 0), Candidate(1, 5, 5, 1, 5)}, {0, 1}, 5},
        // Second player: the lowest line if it ends in the maximizer's win, else the highest
        // if it ends in the minimizer's, else the lowest start. One candidate is both.
        {&second, {Candidate(0, right, 0, centre, 10)}, {0, 0}, centre},
        {&second, {Candidate(1, 5, 0, 1, 0), Candidate(0, centre, 5, right, -10)}, {0, 0}, right},
        {&second, {Candidate(1, 5, 0, 1, 0), Candidate(0, centre, 5, right, 5)}, {0, 1}, 5},
    };
    for (const auto& c : cases)
    {
        const auto move = AIGamePieceSelection::ChooseOnBoardMove(*c.snapshot, c.candidates, {});
        ASSERT_TRUE(move);
        EXPECT_EQ(move->piece, c.piece);
        EXPECT_EQ(move->target, c.target);
    }
    // Without candidates there is no move at all, and the caller gets an empty result.
    EXPECT_FALSE(AIGamePieceSelection::ChooseOnBoardMove(starter, {}, {}));
}

TEST_F(AIChoiceTablesTest, LookAheadTile)
{
    const AIBoardSnapshot starter = Snapshot(three, {0, Off}, {8, Off}, 0, 3);
    AIBoardSnapshot second = starter;
    second.aiPlayer = 1;
    // The tile is where the opponent's winning line starts, not where it ends: start 1 worth -5
    // and end 2 worth -10 make the starter block 1. A win may also stand on the start itself, as
    // in the fifth case. A win of the AI's own takes precedence and gives no tile, even with an
    // opponent's win in the list.
    const struct
    {
        const AIBoardSnapshot* snapshot;
        std::vector<BestMoveProperties> candidates;
        std::optional<int> tile;
    } cases[] = {
        {&starter,
         {Candidate(0, 1, -10, 2, 0), Candidate(0, 3, 5, 4, 10)},
         std::nullopt}, // its own win: no block
        {&starter, {Candidate(0, 1, -5, 2, -10), Candidate(0, 3, 5, 4, 5)}, 1},
        {&starter, {Candidate(0, 1, 0, 2, 0), Candidate(0, 3, 5, 4, -10)}, 3},
        {&second, {Candidate(0, 1, -10, 2, 0), Candidate(0, 3, 10, 4, 0)}, std::nullopt},
        {&second, {Candidate(0, 1, -5, 2, 0), Candidate(0, 3, 10, 4, 0)}, 3},
        {&second, {Candidate(0, 1, -5, 2, 10), Candidate(0, 3, 5, 4, 0)}, 1},
        {&second, {}, std::nullopt},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(AIGamePieceSelection::LookAheadTile(*c.snapshot, c.candidates, {}), c.tile);
    }
}

TEST_F(AIDecisionTest, BestMovesSkipPiecesWithoutFreeNeighboursAndFailWhenCancelled)
{
    const auto& g = *five;
    const AIBoardSnapshot snapshot =
        Snapshot(five, {Cell(g, 1, -2), Cell(g, 4, 0)}, {Cell(g, 0, -2), Cell(g, 2, -2)}, 0, 4);
    const AIDecisionContext context{snapshot, {}, {}, {}};
    const CancellationToken token;
    const auto moves = AIGamePieceSelection::GetBestMovesOnBoardPhase(context, 0, {{0, 0}, {0, 1}}, token);
    // Piece 0 is hemmed in on (1, -2), so two requested pieces yield one candidate.
    ASSERT_EQ(moves.moves.size(), 1u);
    EXPECT_EQ(moves.moves[0].GamePiece, (AIPieceRef{0, 1}));
    // The start state is a direct child of its root, that is, the first step of the line and not a
    // later one.
    EXPECT_EQ(moves.moves[0].StartState->parent->parent, nullptr);

    // The same token served the successful call above, so the flag alone makes the difference.
    // Cancellation surfaces as an exception, not as a shorter list.
    token.Cancel();
    EXPECT_THROW(AIGamePieceSelection::GetBestMovesOnBoardPhase(context, 0, {{0, 1}}, token),
                 AISearchCancelledError);
}
} // namespace
