#include "game/Engine/AI/Hard/HardPlayer.h"
#include "game/Engine/AI/Perfect/PerfectPlayer.h"
#include "game/Engine/AI/Play/PlayOpponents.h"

#include <gtest/gtest.h>
#include <random>

namespace
{
using namespace Quorvel::Game::Tessik::Engine;
using Outcome = PerfectPlayer::Outcome;

// A clock that never moves: the hard search deepens to its depth cap or a proof, whatever the
// machine's load, so what it finds does not depend on timing.
class StoppedClock final : public AIClock
{
public:
    TimePoint Now() const override { return {}; }
    void CancelAfter(const CancellationToken&, std::chrono::milliseconds) override {}
};

// Positions met in random rounds on 3 x 3, placements and slides.
std::vector<PlayPosition> RandomPositions(const std::shared_ptr<const BoardGeometry>& _geometry, int _count)
{
    std::mt19937 random(3);
    std::vector<PlayPosition> positions;
    while (static_cast<int>(positions.size()) < _count)
    {
        PlayPosition position(_geometry, 3, 3);
        for (int turn = 0; turn < 20; ++turn)
        {
            const auto moves = position.LegalMoves();
            if (moves.empty())
                break;
            positions.push_back(position);
            if (position.Apply(
                    moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)]))
                break;
        }
    }
    positions.erase(positions.begin() + _count, positions.end());
    return positions;
}

TEST(Difficulty, EasyTakesAWinInOneAndOtherwisePlaysAnyLegalMove)
{
    const auto geometry = BoardGeometry::Create({3, 3});
    const auto table = PerfectPlayer::Build(geometry, 3, 3);
    EasyPlayOpponent easy(1);
    int wins = 0;
    for (const PlayPosition& position : RandomPositions(geometry, 300))
    {
        const auto move = easy.ChooseMove(position);
        ASSERT_TRUE(move);
        ASSERT_TRUE(position.IsLegal(*move));
        bool winAvailable = false;
        for (const PlayMove& candidate : position.LegalMoves())
            winAvailable = winAvailable || PlayPosition(position).Apply(candidate);
        PlayPosition after = position;
        EXPECT_EQ(after.Apply(*move), winAvailable);
        wins += winAvailable;
    }
    EXPECT_GT(wins, 10) << "the positions hold wins in one to take";
}

// Checked against the perfect table: from a position that is not lost, the hard move keeps it so
// (it wins at once, or the opponent is not left a won position); a win in one is always taken.
TEST(Difficulty, HardOnThreeByThreeNeverGivesUpADrawOrAWin)
{
    const auto geometry = BoardGeometry::Create({3, 3});
    const auto table = PerfectPlayer::Build(geometry, 3, 3);
    HardPlayer hard(geometry, 3, 3);
    const StoppedClock clock;
    int judged = 0;
    for (const PlayPosition& position : RandomPositions(geometry, 200))
    {
        const Outcome before = table->ValueOf(position).outcome;
        const auto move = hard.BestMove(position, clock, std::chrono::milliseconds(1000));
        ASSERT_TRUE(move);
        ASSERT_TRUE(position.IsLegal(*move));
        if (before == Outcome::Loss)
            continue;
        ++judged;
        PlayPosition after = position;
        const bool won = after.Apply(*move);
        if (before == Outcome::Win && table->ValueOf(position).plies == 1)
        {
            EXPECT_TRUE(won) << "a win in one is taken";
        }
        EXPECT_TRUE(won || table->ValueOf(after).outcome != Outcome::Win)
            << "a " << (before == Outcome::Win ? "won" : "drawn") << " position was given up";
    }
    EXPECT_GT(judged, 50);
}

// A seat that goes away abandons its search. On a stopped clock an opening 5 x 5 search would
// deepen for hours; abandoned, it ends after its depth-1 answer.
TEST(Difficulty, HardStopsSearchingOnceItsSeatAbandonsIt)
{
    const auto geometry = BoardGeometry::Create({5, 5});
    HardPlayOpponent hard(geometry, 5, 4, std::chrono::milliseconds(1000), std::make_shared<StoppedClock>());
    hard.Abandon();
    const auto move = hard.ChooseMove(PlayPosition(geometry, 5, 4));
    ASSERT_TRUE(move);
    EXPECT_TRUE(PlayPosition(geometry, 5, 4).IsLegal(*move));
}

} // namespace
