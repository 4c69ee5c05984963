/*
 * Plays rounds of the offline scenes by simulated presses and frames, then reads the results back
 * as a player would see them: label texts, the turn clock and the sounds being played. The scene
 * has to be loaded before a helper is used, because the helpers look up the live turn manager and
 * banners at the moment of the call. Names and colours are read from the active player, so the
 * tests hold whichever seat starts. The sound choice is also tested directly, with hand-made
 * results.
 */
#include "core/Engine/GameState/GameStateManager.h"
#include "game/Engine/Audio/RoundSfxManager.h"
#include "game/Engine/Gameplay/EndGame/EndGameGamePiecesInARowModel.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "game/UI/HUD/UIHUDPlayerScoreBehaviour.h"
#include "game/UI/Text/UITextFormat.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/ClipSynthesizer.h"
#include "tests/scenes/OfflineGameFixture.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

class RoundEndOnScreenTest : public OfflineGameFixture
{
protected:
    // Converts to frames at 60 a second and drops the fraction, so Seconds(2) runs 120 frames.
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
        // No win count reads like this, so a missing banner fails the comparison instead of
        // crashing the test.
        return "?";
    }
};

TEST_F(RoundEndOnScreenTest, AfterTheWinningMoveNobodyIsOnTurnAndTheWinCountsAtOnce)
{
    Load("TwoPlayers3x3");
    // Read before the row is played, because the active player changes as turns pass.
    const auto winner = Starter();
    const auto loser = winner == "Green" ? "Red" : "Green";
    EXPECT_EQ(WinsOf(winner), "0");
    WinTopRow(winner);
    EXPECT_FALSE(Shows("Your turn")) << "neither banner is lit";
    EXPECT_FALSE(TurnClock().IsStarted()) << "the loser's clock was not started";
    // A clock that had already run down to zero would also stand still, so the check after the two
    // seconds needs time left here.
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
    // The limit is in frames: 35 * 60 is 35 seconds, five more than the 30-second turn, so nobody
    // has to move for the round to end.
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
    // Inactive labels are searched too, so both banners are counted whoever starts. One of each
    // text proves that the computer's banner does not also say "Your turn".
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
    // The centre point is pressed while no piece is selected, which is why the second message asks
    // for a piece.
    PressAt(PointPosition({1, -1}));
    Frames(2);
    EXPECT_TRUE(Shows("Illegal move"));
    EXPECT_TRUE(Shows("Choose one of your pieces first"));
}

TEST_F(RoundEndOnScreenTest, TheRoundSoundsAWinALossAndAnIllegalPress)
{
    Load("TwoPlayers3x3");
    auto* sfx = world.FindObjectOfType<Engine::RoundSfxManager>();
    ASSERT_NE(sfx, nullptr);
    const auto* source = sfx->GetComponent<Runtime::AudioSource>();
    PressAt(PointPosition({1, -1}));
    EXPECT_GT(source->PlayingOneShots(), 0) << "the illegal press";

    Engine::PlayerController& person = *ActivePlayer();
    // Seat order does not tell who starts, so the opponent is found by comparing addresses.
    const auto& players = Engine::PlayersTurnManager::Instance()->Players();
    Engine::PlayerController& other = players[0].Get() == &person ? *players[1] : *players[0];
    const std::vector<Runtime::Ref<Engine::PlayerController>> onePerson{&person};
    const std::vector<Runtime::Ref<Engine::PlayerController>> twoPeople{&person, &other};
    // The kind of row stays the same throughout, so the winner and the list of people decide the
    // expected sound.
    const auto won = [](Engine::PlayerController& _winner)
    { return Engine::EndGameGamePiecesInARowModel(&_winner, Engine::GamePiecesInARowType::Horizontal); };
    // The list names the people at this screen. A winner on it gives the win sound, a winner
    // missing from it gives the loss sound, and an empty list gives no clip.
    EXPECT_EQ(Engine::RoundSfxManager::EndSound(won(person), onePerson), Runtime::ClipSynthesizer::Win());
    EXPECT_EQ(Engine::RoundSfxManager::EndSound(won(other), onePerson), Runtime::ClipSynthesizer::Loss())
        << "the computer beat the person";
    EXPECT_EQ(Engine::RoundSfxManager::EndSound(won(other), twoPeople), Runtime::ClipSynthesizer::Win());
    EXPECT_EQ(Engine::RoundSfxManager::EndSound(won(other), {}), nullptr) << "nobody known to sit here";

    // The count of playing sounds does not tell which clip is heard, so a second passes between
    // the illegal press and the win.
    Frames(60);
    WinTopRow(person.MetaData()->playerName);
    EXPECT_GT(source->PlayingOneShots(), 0) << "the win";
}

TEST(RowNamesTest, RawNamesNeverReachTheScreen)
{
    // The value for no row has a text of its own, since a round can also end on the clock.
    EXPECT_EQ(UI::UITextFormat::WinTypeName(Engine::GamePiecesInARowType::NotInARow), "Time-out");
    EXPECT_EQ(UI::UITextFormat::WinTypeName(Engine::GamePiecesInARowType::Diagonal), "Diagonal");
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
