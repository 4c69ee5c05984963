/*
 * Checks how a list of played rounds is reduced to wins, losses, average time and most frequent
 * winning kind, and how rounds are kept per session id. Two builders make the rounds: one with a
 * result and one without, and that difference decides whether a round counts. The expectations are
 * worked out by hand from short lists.
 */
#include "game/UI/Session/SessionSummary.h"

#include <gtest/gtest.h>

namespace Quorvel::Game::Tessik::UI
{
namespace
{

using Engine::GamePiecesInARowType;
using Engine::SessionConfig;
using Engine::SessionFrame;
using Engine::SessionFrameStats;
using WinnerType = SessionFrameStats::WinnerType;

// Builds a finished round. Stats is given a value before its fields are set, because the two lines
// after it write through it.
std::shared_ptr<SessionFrame> Round(double _seconds, WinnerType _winner, GamePiecesInARowType _type)
{
    auto frame = std::make_shared<SessionFrame>();
    frame->SessionDuration = _seconds;
    frame->Stats = SessionFrameStats{};
    frame->Stats->PlayerType = _winner;
    frame->Stats->WinType = _type;
    return frame;
}

// Leaves Stats untouched, which is what makes the round undecided; only the duration is known.
std::shared_ptr<SessionFrame> Undecided(double _seconds)
{
    auto frame = std::make_shared<SessionFrame>();
    frame->SessionDuration = _seconds;
    return frame;
}

TEST(SessionSummaryTest, CountsWinsLossesAndAveragesDecidedRoundsOnly)
{
    const SessionConfig::FrameList rounds = {
        Round(30, WinnerType::Player, GamePiecesInARowType::Vertical),
        Undecided(500),
        Round(45.5, WinnerType::AI, GamePiecesInARowType::Diagonal),
    };
    // The average is (30 + 45.5) / 2 = 37.75. Had the undecided 500 seconds counted, it would be
    // near 192. Vertical wins over Diagonal although each occurs once, since the Diagonal round
    // was the computer's.
    const auto summary = SessionSummary::Of(rounds);
    EXPECT_EQ(summary.wins, 1);
    EXPECT_EQ(summary.losses, 1);
    EXPECT_DOUBLE_EQ(summary.averageRoundTime, 37.75);
    EXPECT_EQ(summary.mostWinType, GamePiecesInARowType::Vertical);

    EXPECT_DOUBLE_EQ(SessionSummary::Of({Round(20, WinnerType::Player, GamePiecesInARowType::Horizontal)})
                         .averageRoundTime,
                     20);
}

TEST(SessionSummaryTest, MostFrequentKindCountsPersonsWinsAndTiesGoToTheKindMetLater)
{
    using K = GamePiecesInARowType;
    // NotInARow plays two parts here: it is the answer when no person has won, and also a kind
    // that can win the count. In the tie row Vertical and Horizontal both reach two; Horizontal is
    // expected because it first appears second, even though the last round is Vertical.
    const struct
    {
        const char* name;
        SessionConfig::FrameList rounds;
        K expected;
    } cases[] = {
        {"no rounds", {}, K::NotInARow},
        {"only the computer won", {Round(1, WinnerType::AI, K::Diagonal)}, K::NotInARow},
        {"tie: the kind first met later",
         {Round(1, WinnerType::Player, K::Vertical), Round(1, WinnerType::Player, K::Horizontal),
          Round(1, WinnerType::Player, K::Horizontal), Round(1, WinnerType::Player, K::Vertical)},
         K::Horizontal},
        {"a clear winner first met",
         {Round(1, WinnerType::Player, K::Diagonal), Round(1, WinnerType::Player, K::Vertical),
          Round(1, WinnerType::Player, K::Diagonal)},
         K::Diagonal},
        {"computer wins do not count",
         {Round(1, WinnerType::Player, K::Vertical), Round(1, WinnerType::AI, K::Horizontal),
          Round(1, WinnerType::AI, K::Horizontal)},
         K::Vertical},
        {"time-outs are a kind too",
         {Round(1, WinnerType::Player, K::NotInARow), Round(1, WinnerType::Player, K::NotInARow),
          Round(1, WinnerType::Player, K::Diagonal)},
         K::NotInARow},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(SessionSummary::Of(c.rounds).mostWinType, c.expected) << c.name;
    }
    // With no rounds there is nothing to divide by, and the average must be 0 rather than NaN.
    EXPECT_DOUBLE_EQ(SessionSummary::Of({}).averageRoundTime, 0);
}

TEST(SessionSummaryTest, TheRunKeepsOneListPerSession)
{
    using Core::CoreSystem::Guid;
    Engine::SessionFrameDictionary sessions;
    const auto first = Guid::NewGuid();
    sessions.GetOrAdd(first).push_back(Undecided(1));
    sessions.GetOrAdd(Guid::NewGuid());
    // Both addresses are taken after the last insertion, so the test does not demand that a list
    // stays where it is when another session is added.
    EXPECT_EQ(&sessions.GetOrAdd(first), sessions.Find(first)) << "an id is kept once";
    EXPECT_EQ(sessions.Count(), 2u);
}

} // namespace
} // namespace Quorvel::Game::Tessik::UI
