#include "core/Engine/GameState/GameStateManager.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "game/UI/HUD/UIHUDPlayerScoreBehaviour.h"
#include "game/UI/Text/UITextFormat.h"
#include "tests/scenes/OfflineGameFixture.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

class RoundEndOnScreenTest : public OfflineGameFixture
{
protected:
    void Seconds(double _seconds) { Frames(static_cast<int>(_seconds * 60)); }
    std::string Starter() const { return ActivePlayer()->MetaData()->playerName; }
    static const Core::CoreSystem::CountDownTimer& TurnClock()
    {
        return *Engine::PlayersTurnManager::Instance()->SessionCountDown();
    }
    // The Wins value on the banner of the player called _name.
    std::string WinsOf(const std::string& _name) const
    {
        for (auto* score : world.FindObjectsOfType<UI::UIHUDPlayerScoreBehaviour>())
            if (score->playerController->MetaData()->playerName == _name)
                return score->scoreValueText->Text();
        return "?";
    }
};

TEST_F(RoundEndOnScreenTest, AfterTheWinningMoveNobodyIsOnTurnAndTheWinCountsAtOnce)
{
    Load("TwoPlayers3x3");
    const auto winner = Starter();
    const auto loser = winner == "Green" ? "Red" : "Green";
    EXPECT_EQ(WinsOf(winner), "0");
    WinTopRow(winner);
    EXPECT_FALSE(Shows("Your turn")) << "neither banner is lit";
    EXPECT_FALSE(TurnClock().IsStarted()) << "the loser's clock was not started";
    EXPECT_GT(TurnClock().Duration(), 0);
    const double left = TurnClock().Duration();
    Seconds(2);
    EXPECT_EQ(TurnClock().Duration(), left);
    for (auto* label : world.FindObjectsOfType<Runtime::TextLabel>())
        EXPECT_FALSE(label->Text().starts_with("00:")) << "no clock is shown";
    EXPECT_EQ(WinsOf(winner), "1") << "counted when the round is decided, not in the next round";
    EXPECT_EQ(WinsOf(loser), "0");
}

TEST_F(RoundEndOnScreenTest, ATimeOutSaysWhoRanOutOfTime)
{
    Load("TwoPlayers3x3");
    const auto slow = Starter();
    ASSERT_TRUE(RunUntil(
        [] { return Core::Engine::GameStateManager::Instance()->State() == Core::Engine::GameState::Ended; },
        35 * 60));
    Frames(3);
    EXPECT_TRUE(Shows(slow + " ran out of time"));
    EXPECT_FALSE(Shows("Your turn")) << "the slow player's banner is no longer lit";
}

TEST_F(RoundEndOnScreenTest, TheComputersBannerSaysItIsThinking)
{
    Load("VersusComputer3x3");
    int thinking = 0;
    int yourTurn = 0;
    for (auto* label : world.FindObjectsOfType<Runtime::TextLabel>(true))
    {
        thinking += label->Text() == "Thinking..." ? 1 : 0;
        yourTurn += label->Text() == "Your turn" ? 1 : 0;
    }
    EXPECT_EQ(thinking, 1);
    EXPECT_EQ(yourTurn, 1);
}

TEST_F(RoundEndOnScreenTest, AnIllegalPressSaysWhyNothingMoved)
{
    Load("TwoPlayers3x3");
    PressAt(PointPosition({1, -1}));
    Frames(2);
    EXPECT_TRUE(Shows("Illegal move"));
    EXPECT_TRUE(Shows("Choose one of your pieces first"));
}

TEST(RowNamesTest, RawNamesNeverReachTheScreen)
{
    EXPECT_EQ(UI::UITextFormat::WinTypeName(Engine::GamePiecesInARowType::NotInARow), "Time-out");
    EXPECT_EQ(UI::UITextFormat::WinTypeName(Engine::GamePiecesInARowType::Diagonal), "Diagonal");
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
