/*
 * Plays rounds in session scenes and reads the labels that the result panels fill in. A test
 * stores its UI construction in buildRound or buildEnd, Load runs that hook for the new scene,
 * Frames moves simulated time on by a quarter of a second per frame, and EndRound finishes the
 * game. Since the hook runs again for each loaded scene, it also renews the test's pointers; a
 * label pointer copied before a load would belong to the old scene.
 */
#include "game/UI/HUD/UIHUDPlayerScoreBehaviour.h"
#include "game/UI/Panels/UIGameOverArcadeBehaviour.h"
#include "game/UI/Panels/UIGameOverMultiplayerBehaviour.h"
#include "game/UI/Panels/UIGameSessionRoundCompletedBehaviour.h"
#include "game/UI/Session/UIComponentSessionGlobalStatsBehaviour.h"
#include "game/UI/Session/UIComponentSessionRoundStatsScrollViewBehaviour.h"
#include "tests/game/Engine/Game/Session/SessionSceneFixture.h"

#include <gtest/gtest.h>

namespace Quorvel::Game::Tessik::Tests
{
namespace
{

using UI::UIGameOverArcadeBehaviour;

struct Labels
{
    Runtime::TextLabel* Add(Runtime::GameObject& _parent, const char* _name)
    {
        return &_parent.CreateChild(_name).AddComponent<Runtime::TextLabel>();
    }
};

// A template serves both game-over panels because they share field names, which is all Build
// relies on. Each chained assignment hands the same label to the panel and to the test.
template <class Panel> struct GameOverPanel
{
    void Build(Runtime::World& _world)
    {
        auto& controller = _world.CreateGameObject("GameOver").AddComponent<UI::UIGameOverController>();
        // The panel sits on a child of the controller's object, so hiding the panel leaves the
        // controller active and able to show it when the game ends.
        auto& object = controller.Owner().CreateChild("Panel");
        panel = &object.AddComponent<Panel>();
        panel->gameOverController = &controller;
        Labels labels;
        panel->textGameTime = time = labels.Add(object, "Time");
        panel->moveCountText = moves = labels.Add(object, "Moves");
        panel->textWinner = winner = labels.Add(object, "Winner");
        panel->textTypeLineWinner = kind = labels.Add(object, "Kind");
    }

    Panel* panel = nullptr;
    Runtime::TextLabel* time = nullptr;
    Runtime::TextLabel* moves = nullptr;
    Runtime::TextLabel* winner = nullptr;
    Runtime::TextLabel* kind = nullptr;
};

// In the scenes of this fixture playerOne is named Ann and playerTwo Bob, which is where the names
// in the expected texts come from.
struct ResultPanelsTest : ::testing::Test, SessionSceneFixture
{
};

TEST_F(ResultPanelsTest, ArcadeGameOverShowsWinnerKindMovesAndTimeOnceTheGameEnds)
{
    GameOverPanel<UIGameOverArcadeBehaviour> ui;
    // The hook holds ui by reference and runs on both loads of this test, so after the second Load
    // the pointers in ui refer to the labels of the second round.
    buildRound = [&](Runtime::World& _world) { ui.Build(_world); };
    Load(roundScene);
    test.Frames(1);
    EXPECT_FALSE(ui.panel->Owner().ActiveSelf()) << "hidden until the game ends";
    test.Frames(20); // five seconds
    // No moves are really played, so the list is filled by hand; its three entries become the move
    // count. It must be set before EndRound, since the texts are checked straight after it.
    playerOne->MetaData()->PlayerMoves = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    // Without an explicit model the round ends as a Horizontal row for the given player.
    EndRound(*playerOne);
    EXPECT_TRUE(ui.panel->Owner().ActiveSelf());
    EXPECT_EQ(ui.winner->Text(), "Player Ann Wins");
    EXPECT_EQ(ui.kind->Text(), "Won by Horizontal alignment");
    EXPECT_EQ(ui.moves->Text(), "Move Count - 3");
    EXPECT_EQ(ui.time->Text(), "Time - 0m:5s");

    Load(roundScene);
    // The model decides who is shown as the winner: playerOne is passed as the first argument, yet
    // Bob, named in the model, wins.
    EndRound(*playerOne, std::make_shared<Engine::EndGameTimedOutModel>(playerTwo));
    EXPECT_EQ(ui.winner->Text(), "Player Bob Wins");
    EXPECT_EQ(ui.kind->Text(), "Other player timed out");
}

TEST_F(ResultPanelsTest, OnlineGameOverSpeaksToTheLocalPlayer)
{
    GameOverPanel<UI::UIGameOverMultiplayerBehaviour> ui;
    buildRound = [&](Runtime::World& _world) { ui.Build(_world); };
    Load(roundScene);
    // playerOne is the local player here. A time-out won by playerTwo therefore reads as the local
    // player's own, while the same ending won by playerOne below turns into "You Win".
    EndRound(*playerTwo, std::make_shared<Engine::EndGameTimedOutModel>(playerTwo));
    EXPECT_EQ(ui.winner->Text(), "Player Bob Wins");
    EXPECT_EQ(ui.kind->Text(), "You timed out");

    Load(roundScene);
    EndRound(*playerOne, std::make_shared<Engine::EndGameTimedOutModel>(playerOne));
    EXPECT_EQ(ui.winner->Text(), "You Win");
    EXPECT_EQ(ui.kind->Text(), "Other player timed out");
}

TEST_F(ResultPanelsTest, RoundCompletedLoadsTheNextRoundAndTheScoreCountsEarlierWins)
{
    UI::UIGameSessionRoundCompletedBehaviour* panel = nullptr;
    Runtime::TextLabel* winner = nullptr;
    Runtime::TextLabel* score = nullptr;
    buildRound = [&](Runtime::World& _world)
    {
        auto& object = _world.CreateGameObject("RoundCompleted");
        panel = &object.AddComponent<UI::UIGameSessionRoundCompletedBehaviour>();
        panel->uiController = uiController;
        // The next round uses the same scene, so its load runs this hook again and points panel,
        // winner and score at the new objects.
        panel->SceneName = roundScene;
        panel->textWinner = winner = Labels().Add(object, "Winner");
        auto& hud = _world.CreateGameObject("Score").AddComponent<UI::UIHUDPlayerScoreBehaviour>();
        hud.playerController = playerOne;
        hud.scoreValueText = score = Labels().Add(hud.Owner(), "Value");
    };
    Load(roundScene);
    test.Frames();
    EXPECT_EQ(score->Text(), "0");
    EndRound(*playerOne);
    EXPECT_TRUE(panel->Owner().ActiveSelf());
    EXPECT_EQ(winner->Text(), "Player Ann Wins");
    // Twelve quarter-second frames make up the three seconds before the next round loads; the
    // further Frames call lets the new scene run before its score is read.
    test.Frames(12); // three seconds: the next round
    test.Frames();
    EXPECT_EQ(score->Text(), "1");
    EndRound(*playerOne);
    // Again twelve frames for the wait and one for the new round.
    test.Frames(13);
    EXPECT_EQ(score->Text(), "2") << "counts the rounds won before this one";
    // The score label stays at 2: the win is Bob's while the label follows playerOne, and no
    // frames run afterwards, so no further round is loaded.
    EndRound(*playerTwo);
    EXPECT_EQ(score->Text(), "2");
}

TEST_F(ResultPanelsTest, TheEndSceneSummarisesTheFinishedSession)
{
    UI::UIComponentSessionGlobalStatsBehaviour* totals = nullptr;
    UI::UIComponentSessionRoundStatsScrollViewBehaviour* list = nullptr;
    buildEnd = [&](Runtime::World& _world)
    {
        auto& object = _world.CreateGameObject("Summary");
        totals = &object.AddComponent<UI::UIComponentSessionGlobalStatsBehaviour>();
        Labels labels;
        totals->winsTextValue = labels.Add(object, "Wins");
        totals->lossesTextValue = labels.Add(object, "Losses");
        totals->averageGameTimeValue = labels.Add(object, "Average");
        totals->mostWinTypeTextValue = labels.Add(object, "Kind");
        auto& content = object.CreateChild("Content");
        // This row is a template. The list keeps it as the first child, hidden, and adds one entry
        // per round after it.
        auto& row = content.CreateChild("Row").AddComponent<UI::UIComponentSessionRoundStatsEntryBehaviour>();
        row.entryIndexText = labels.Add(row.Owner(), "Index");
        row.roundTimeTextValue = labels.Add(row.Owner(), "Time");
        row.winnerTextValue = labels.Add(row.Owner(), "Winner");
        row.winTypeTextValue = labels.Add(row.Owner(), "Kind");
        row.totalPlayerMovesTextValue = labels.Add(row.Owner(), "Moves");
        list = &object.AddComponent<UI::UIComponentSessionRoundStatsScrollViewBehaviour>();
        list->viewportContent = &content;
        list->entryRef = &row;
    };
    Load(roundScene);
    test.Frames(7);
    EndRound(*playerOne); // 2.75 s from its first frame to the unload
    Load(roundScene);
    // 19 frames are 4.75 s, and ending and unloading the round add 1 s, just as they add 1 s to
    // the 1.75 s of the first round.
    test.Frames(19); // 5.75 s
    playerTwo->MetaData()->PlayerMoves = {{0, 0, 0}};
    EndRound(*playerTwo, std::make_shared<Engine::EndGameGamePiecesInARowModel>(
                             playerTwo, Engine::GamePiecesInARowType::Diagonal));
    Load(endScene);
    test.Frames();

    // Bob's win counts as a win and not as a loss, although playerTwo gained it.
    EXPECT_EQ(totals->winsTextValue->Text(), "2");
    EXPECT_EQ(totals->lossesTextValue->Text(), "0");
    // The mean of 2.75 and 5.75 is 4.25. The first round was won by a Horizontal row and the
    // second by a Diagonal one, which makes the tie checked next.
    EXPECT_EQ(totals->averageGameTimeValue->Text(), "4.25");
    EXPECT_EQ(totals->mostWinTypeTextValue->Text(), "Diagonal") << "a tie goes to the kind met later";
    auto& content = *list->viewportContent;
    // Three children are the template plus two rounds, so Child(2) is the second round. Its 5.75 s
    // appear as 5 because the fraction is dropped.
    ASSERT_EQ(content.ChildCount(), 3u);
    EXPECT_FALSE(content.Child(0).ActiveSelf()) << "the template";
    auto* second = content.Child(2).GetComponent<UI::UIComponentSessionRoundStatsEntryBehaviour>();
    EXPECT_EQ(second->EntryIndexText()->Text(), "2");
    EXPECT_EQ(second->WinnerTextValue()->Text(), "Bob");
    EXPECT_EQ(second->WinTypeTextValue()->Text(), "Diagonal");
    EXPECT_EQ(second->RoundTimeTextValue()->Text(), "0m:5s");
    EXPECT_EQ(second->TotalPlayerMovesTextValue()->Text(), "1");
}

} // namespace
} // namespace Quorvel::Game::Tessik::Tests
