/*
 * Checks how a session spans several rounds: what is recorded for each, how wins are counted, and
 * when the session ends or starts over. Tests load the fixture's scenes, let frames of 0.25 s pass
 * and end rounds by hand. The configuration belongs to the fixture and outlives each scene, which
 * is how rounds add up, while the component pointers refer to the scene loaded last.
 */
#include "tests/game/Engine/Game/Session/SessionSceneFixture.h"

#include <gtest/gtest.h>

namespace Quorvel::Game::Tessik::Tests
{
namespace
{

using Engine::GlobalSessionManager;
using Engine::SessionFrameStats;

struct SessionManagerTest : ::testing::Test, SessionSceneFixture
{
    const std::string& ActiveScene() { return test.world.Scenes().ActiveScene().name; }
};

TEST_F(SessionManagerTest, TwoRoundsOfOneSessionAreRecordedAndCounted)
{
    Load(roundScene);
    ASSERT_TRUE(config.SessionStarted());
    const auto sessionId = config.SessionId();
    test.Frames(7);
    // Set before the round ends, so that the recorded statistics can pick up the two moves.
    playerOne->MetaData()->PlayerMoves = {{0, 0, 0}, {1, -1, 0}};
    EndRound(*playerOne);
    EXPECT_EQ(sessionWins->Value(), 1);
    EXPECT_TRUE(sessionWins->IsReady());
    EXPECT_EQ(currentGameWin->Value(), 1);
    EXPECT_TRUE(
        test.log.Contains(Runtime::LogLevel::Info, "FrameUpdate fired by: SessionFrameStatsBehaviour"));

    Load(roundScene);
    EXPECT_EQ(config.SessionId(), sessionId);
    EXPECT_FALSE(sessionWins->IsReady()) << "a new scene builds its statistics afresh";
    EndRound(*playerOne);
    EXPECT_EQ(sessionWins->Value(), 2);

    ASSERT_EQ(config.Frames().size(), 2u);
    const auto& first = *config.Frames().front();
    // From its first frame to the end of the frame that unloaded it, on the engine's clock.
    EXPECT_DOUBLE_EQ(first.SessionDuration, 11 * 0.25);
    EXPECT_EQ(first.SessionStopTime - first.SessionStartTime, std::chrono::milliseconds(2750));
    ASSERT_TRUE(first.Stats);
    EXPECT_EQ(first.Stats->WinnerName, "Ann");
    EXPECT_EQ(first.Stats->PlayerId, 1);
    EXPECT_EQ(first.Stats->PlayerType, SessionFrameStats::WinnerType::Player);
    EXPECT_EQ(first.Stats->WinType, Engine::GamePiecesInARowType::Horizontal);
    EXPECT_EQ(first.Stats->PlayerMoves.size(), 2u);

    const auto& global = GlobalSessionManager::Instance()->SessionFrames();
    ASSERT_EQ(global.Count(), 1u);
    // The second round's scene is still loaded, so a round enters the global record when it is
    // decided, not when its scene goes away.
    EXPECT_EQ(global.Find(sessionId)->size(), 2u);
}

TEST_F(SessionManagerTest, TimeOutsComputerWinsAndUndecidedRounds)
{
    secondIsComputer = true;
    Load(roundScene);
    EndRound(*playerTwo, std::make_shared<Engine::EndGameTimedOutModel>(playerTwo));
    // A lost round still makes the statistic ready, with the value 0, so readiness means decided
    // and not won.
    EXPECT_EQ(currentGameWin->Value(), 0);
    EXPECT_TRUE(currentGameWin->IsReady());
    EXPECT_EQ(sessionWins->Value(), 0);
    const auto& stats = *config.Frames().back()->Stats;
    EXPECT_EQ(stats.PlayerId, -1);
    EXPECT_EQ(stats.PlayerType, SessionFrameStats::WinnerType::AI);
    EXPECT_EQ(stats.WinType, Engine::GamePiecesInARowType::NotInARow);

    Load(roundScene); // left before it ends
    Load(roundScene);
    EndRound(*playerOne);
    EXPECT_EQ(sessionWins->Value(), 1);
    EXPECT_EQ(config.Frames().size(), 3u);
    EXPECT_FALSE(config.Frames()[1]->Stats);
    // Three rounds were opened but the one left early has no result: it keeps its frame in the
    // configuration and is absent from the global record.
    EXPECT_EQ(GlobalSessionManager::Instance()->SessionFrames().Find(config.SessionId())->size(), 2u);
}

TEST_F(SessionManagerTest, TheCountDownCarriesOverRoundsAndEndsTheSession)
{
    config.SessionDuration = 10;
    config.SessionTimeOffset = 1;
    Load(roundScene);
    // 10 s less the offset of 1 s. The next round starts from 5.25 s, after 15 frames have used up
    // 3.75 s.
    EXPECT_DOUBLE_EQ(sessionManager->SessionCountDown()->Duration(), 9);
    test.Frames(15);
    Load(roundScene);
    EXPECT_DOUBLE_EQ(config.Frames().front()->SessionDuration, 3.75);
    EXPECT_DOUBLE_EQ(sessionManager->SessionCountDown()->InitializedDuration(), 10 - 3.75 - 1);

    test.Frames(5 * 4); // the count-down ticks whole seconds: 0.25 s left
    EXPECT_EQ(ActiveScene(), roundScene);
    // 1.25 s more takes the round past its sixth whole second, where the count-down completes.
    // Ending the session also clears the configuration.
    test.Frames(5);
    EXPECT_EQ(ActiveScene(), endScene);
    EXPECT_FALSE(config.SessionStarted());
    EXPECT_TRUE(config.Frames().empty());
}

TEST_F(SessionManagerTest, ASessionPlayedOutEndsAtTheNextSceneStart)
{
    config.SessionDuration = 2.5; // its count-down completes at the third whole second
    Load(roundScene);
    // 2.75 s is short of the third whole second, so the count-down does not end this round, yet
    // more than the 2.5 s allowed. The next round therefore finds no time left when it starts.
    test.Frames(11); // the round lasts 2.75 s
    Load(roundScene);
    test.Frames();
    EXPECT_EQ(ActiveScene(), endScene);
}

TEST_F(SessionManagerTest, ResetOnSceneChangeStartsANewSessionWhenComingFromAnotherScene)
{
    // Has to be set before the first load, because the flag is copied into the session manager
    // while the scene is built.
    resetOnSceneChange = true;
    Load(roundScene);
    const auto first = config.SessionId();
    Load(roundScene);
    EXPECT_EQ(config.SessionId(), first) << "a replay of the same scene keeps the session";
    Load(endScene);
    Load(roundScene);
    EXPECT_NE(config.SessionId(), first);
    test.Frames();
    EXPECT_EQ(config.Frames().size(), 1u) << "the new session has only its own round";
}

} // namespace
} // namespace Quorvel::Game::Tessik::Tests
