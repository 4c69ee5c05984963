/*
 * Checks board play on a 3 by 3 grid: which moves are legal, how a round can end, and whether the
 * solved table behind the perfect player holds up. Tests either drive a position directly or hand
 * two opponents to PlayRound::Play, which asks them for moves in turn and reports the ending,
 * winner and move count. Seat 0 moves first, and the winner is given as a seat index.
 */
#include "game/Engine/AI/Perfect/PerfectPlayer.h"
#include "game/Engine/AI/Play/PlayOpponents.h"
#include "game/Engine/AI/Play/PlayRound.h"

#include <gtest/gtest.h>

namespace
{
using namespace Quorvel::Game::Tessik::Engine;

class PlayTest : public ::testing::Test
{
protected:
    std::shared_ptr<const BoardGeometry> three = BoardGeometry::Create({3, 3});
    PlayPosition Start() const { return PlayPosition(three, 3, 3); }
};

// Plays a scripted list of moves, then none.
class ScriptedOpponent : public IPlayOpponent
{
public:
    explicit ScriptedOpponent(std::vector<PlayMove> _moves) : moves(std::move(_moves)) {}
    std::string Name() const override { return "scripted"; }
    // Ignores the position, so a script can offer an illegal move on purpose. The index never goes
    // back, so one instance serves one round.
    std::optional<PlayMove> ChooseMove(const PlayPosition&) override
    {
        if (next == moves.size())
        {
            return std::nullopt;
        }
        return moves[next++];
    }

private:
    std::vector<PlayMove> moves;
    std::size_t next = 0;
};

TEST_F(PlayTest, DeployThenMoveAlongLines)
{
    PlayPosition position = Start();
    // Nine rather than 27: the three unplaced pieces do not count as separate choices.
    EXPECT_EQ(position.LegalMoves().size(), 9u);
    // Green (0,-2), (1,0), (2,-1); Red (1,-2), (0,0), (2,0): no row, and the phase changes.
    for (const int cell : {0, 3, 5, 2, 7, 8})
    {
        EXPECT_TRUE(position.DeployPhase());
        const PlayMove place{position.LegalMoves().front().piece, cell};
        ASSERT_TRUE(position.IsLegal(place));
        EXPECT_FALSE(position.Apply(place));
    }
    EXPECT_FALSE(position.DeployPhase());
    // Green deployed to 0, 5 and 7, so its piece 1 stands on cell 5; Red's first piece holds cell
    // 3.
    EXPECT_FALSE(position.IsLegal({1, 6})) << "(1,0) to (2,-2) is free but not along a line";
    EXPECT_FALSE(position.IsLegal({0, 3})) << "occupied";
    for (const PlayMove move : position.LegalMoves())
    {
        const int from = position.PieceCells(0)[static_cast<std::size_t>(move.piece)];
        // Both calls return masks with one bit per cell: the target must be set among the line
        // neighbours and clear among the occupied cells.
        EXPECT_TRUE((three->LineNeighbours(from) >> move.target) & 1u);
        EXPECT_EQ((position.Occupied() >> move.target) & 1u, 0u);
    }
}

TEST_F(PlayTest, RoundEndings)
{
    // Green takes the left column while Red wanders.
    ScriptedOpponent green({{0, 0}, {1, 1}, {2, 2}});
    ScriptedOpponent red({{0, 4}, {1, 5}});
    // The moves interleave as 0, 4, 1, 5, 2, so Green's third piece completes the row on move
    // five.
    const auto row = PlayRound::Play(Start(), {&green, &red}, 100);
    EXPECT_EQ(row.ending, PlayRound::Ending::Row);
    EXPECT_EQ(row.winner, 0);
    EXPECT_EQ(row.moves, 5);

    ScriptedOpponent illegal({{0, 4}});
    ScriptedOpponent other({{0, 4}});
    const auto forfeit = PlayRound::Play(Start(), {&illegal, &other}, 100);
    EXPECT_EQ(forfeit.ending, PlayRound::Ending::Forfeit);
    EXPECT_EQ(forfeit.winner, 0) << "red placed on green's point";

    RandomPlayOpponent a(1);
    RandomPlayOpponent b(2);
    // Three moves leave Green with two pieces and Red with one, so no row of three can come before
    // the cap.
    const auto capped = PlayRound::Play(Start(), {&a, &b}, 3);
    EXPECT_EQ(capped.ending, PlayRound::Ending::TurnCapDraw);
    EXPECT_EQ(capped.winner, -1);
}

TEST_F(PlayTest, PerfectPlayerNeverLosesAndTakesWins)
{
    const auto table = PerfectPlayer::Build(three, 3, 3);
    // The starting player wins with best play; the table knows in how many plies.
    const PerfectPlayer::Value start = table->ValueOf(Start());
    EXPECT_EQ(start.outcome, PerfectPlayer::Outcome::Win);

    PerfectPlayOpponent perfect(table, 5);
    PerfectPlayOpponent perfectToo(table, 6);
    const auto mirror = PlayRound::Play(Start(), {&perfect, &perfectToo}, 200);
    EXPECT_EQ(mirror.winner, 0);
    // With both seats playing from one table, the round must last exactly as long as the table
    // predicts.
    EXPECT_EQ(mirror.moves, start.plies);

    for (int round = 0; round < 100; ++round)
    {
        RandomPlayOpponent random(static_cast<std::uint32_t>(round));
        const bool perfectStarts = round % 2 == 0;
        const auto result = PlayRound::Play(Start(),
                                            {perfectStarts ? static_cast<IPlayOpponent*>(&perfect) : &random,
                                             perfectStarts ? static_cast<IPlayOpponent*>(&random) : &perfect},
                                            200);
        EXPECT_EQ(result.winner, perfectStarts ? 0 : 1) << "round " << round;
    }
    EXPECT_THROW(PerfectPlayer::Build(BoardGeometry::Create({5, 5}), 5, 4), std::invalid_argument);
}
} // namespace
