#include "core/Engine/GameState/GameStateManager.h"
#include "game/Engine/Game/Session/SessionManager.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "scenes/GameModeScene.h"
#include "tests/scenes/OfflineGameFixture.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using Core::Engine::GameState;

class PauseAndSessionTest : public OfflineGameFixture
{
protected:
    void Seconds(double _seconds) { Frames(static_cast<int>(_seconds * 60)); }
    void Pause()
    {
        Click("II");
        ASSERT_EQ(Core::Engine::GameStateManager::Instance()->State(), GameState::Paused);
    }
    static double TurnTimeLeft()
    {
        return Engine::PlayersTurnManager::Instance()->SessionCountDown()->Duration();
    }
    static double SessionTimeLeft()
    {
        return Engine::SessionManager::Instance()->SessionCountDown()->Duration();
    }
    // The summary's list: the labels showing _text.
    std::vector<Runtime::TextLabel*> LabelsShowing(const std::string& _text) const
    {
        std::vector<Runtime::TextLabel*> labels;
        for (auto* label : world.FindObjectsOfType<Runtime::TextLabel>())
            if (label->Text() == _text)
                labels.push_back(label);
        return labels;
    }

    // A 30 s session, so that a test plays a few rounds and then waits it out.
    struct ShortSession
    {
        ShortSession() { TimedSessionConfig().SessionDuration = 30; }
        ~ShortSession() { TimedSessionConfig().SessionDuration = duration; }
        double duration = TimedSessionConfig().SessionDuration;
    } shortSession;
};

TEST_F(PauseAndSessionTest, TheTurnClockStandsStillBehindThePauseMenu)
{
    Load("TwoPlayers3x3");
    Seconds(2.5);
    const double left = TurnTimeLeft();
    ASSERT_LT(left, 30);
    Pause();
    Seconds(40); // longer than a turn
    EXPECT_EQ(Core::Engine::GameStateManager::Instance()->State(), GameState::Paused) << "not lost on time";
    EXPECT_EQ(TurnTimeLeft(), left);
    EXPECT_FALSE(Shows("Play Again")) << "no result panel under the pause menu";

    Click("OK");
    Seconds(0.3);
    Pause(); // a quick pause and resume leaves one tick routine, not two
    Click("OK");
    Seconds(5);
    EXPECT_NEAR(TurnTimeLeft(), left - 5, 1.0);
}

TEST_F(PauseAndSessionTest, TheSessionCountDownStandsStillBehindThePauseMenu)
{
    Load("TwoPeopleSession3x3");
    Seconds(2.5);
    const double left = SessionTimeLeft();
    Pause();
    Seconds(40); // longer than the session
    EXPECT_EQ(ActiveScene(), "TwoPeopleSession3x3");
    EXPECT_EQ(SessionTimeLeft(), left);
    Click("OK");
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "SessionEnd"; }, 40 * 60));
}

// Any game scene opens a session of its own (single rounds count wins in one), so the summary cannot
// guess which session ended from the order they were opened in.
TEST_F(PauseAndSessionTest, TheSummaryShowsTheSessionThatJustEndedBelowItsHeadings)
{
    Load("TwoPlayers3x3");
    for (int rounds = 1; rounds <= 2; ++rounds)
    {
        Load("TwoPeopleSession3x3");
        for (int round = 0; round < rounds; ++round)
        {
            WinTopRow("Green");
            ASSERT_TRUE(RunUntil([&] { return !Shows("Next round..."); }, 400));
            Frames(2);
        }
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "SessionEnd"; }, 40 * 60));
        Frames(2);
        const auto rows = LabelsShowing("Green");
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(rounds)) << "session " << rounds;

        Runtime::Canvas::ForceUpdateCanvases();
        const auto& heading =
            LabelsShowing("Winner").at(0)->GetComponent<Runtime::RectTransform>()->CanvasRect();
        for (const auto* row : rows)
        {
            const auto& rect = row->GetComponent<Runtime::RectTransform>()->CanvasRect();
            EXPECT_LE(rect.y + rect.height, heading.y) << "a round's row over the headings and totals (y up)";
        }
    }
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
