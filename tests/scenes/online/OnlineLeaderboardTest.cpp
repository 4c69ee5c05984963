/*
 * Runs the leaderboard scene against the test backend and checks the rows, labels and tab colours
 * on the page as well as the requests that reached the backend. The ranking is filled by direct
 * service calls for the rivals and, in two tests, by a round the local player plays online. A test
 * then loads the scene and waits for the awaited rows or text, mostly until the requests are idle
 * too, before it reads the page. The backend keeps its data when the scene is loaded again, so a
 * test can add players between two loads.
 */
#include "core/Online/Leaderboards/LeaderboardController.h"
#include "core/UI-Online/UILeaderboardRequests.h"
#include "core/UI-Online/UIOnlineLeaderboardPopulateLeaderboardBehaviour.h"
#include "core/UI-Online/UIOnlineLeaderboardSelectionBehaviour.h"
#include "runtime/ui/Button.h"
#include "scenes/MenuKit.h"
#include "scenes/parts/SceneParts.h"
#include "tests/scenes/online/OnlineGameFixture.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using Core::UIOnline::UIOnlineLeaderboardPopulateLeaderboardBehaviour;
using ::Tessik::Backend::Operation;

class OnlineLeaderboardTest : public OnlineGameFixture
{
protected:
    // Players "rival0".. with the given wins and one lost game each, recorded as the game-over
    // function records them; "rival1" has no display name.
    void AddRivals(const std::vector<int>& _wins)
    {
        for (std::size_t i = 0; i < _wins.size(); ++i)
        {
            // The sign-in has no ticket to pass yet; the one it returns identifies this rival in
            // the calls below. The custom ids depend on the index alone, so a second AddRivals in
            // one test would add games to the same accounts.
            const auto ticket = backend->service
                                    ->Call(Operation::LoginWithCustomID,
                                           {{"TitleId", Core::Online::PlayFabClientAPI::TitleId()},
                                            {"CustomId", "rival" + std::to_string(i)},
                                            {"CreateAccount", true}},
                                           "")["SessionTicket"]
                                    .get<std::string>();
            // With {3, 2, 0} the two-win player stays unnamed; a list of one entry names its
            // single player.
            if (i != 1)
                backend->service->Call(Operation::UpdateUserTitleDisplayName,
                                       {{"DisplayName", "Rival " + std::to_string(i)}}, ticket);
            // The loop runs once more than there are wins, and that last game is the lost one: 2
            // wins give games 0 and 1 won and game 2 lost. A rival with 0 wins therefore still has
            // one recorded game and appears in the ranking with the value 0.
            for (int game = 0; game <= _wins[i]; ++game)
                backend->service->Call(
                    Operation::ExecuteCloudScript,
                    {{"FunctionName", "RecordGameOver"},
                     {"FunctionParameter",
                      {{"gameTime", 30}, {"gameWin", game < _wins[i] ? 1 : 0}, {"sessionWins", 1}}}},
                    ticket);
        }
    }

    // Needs the leaderboard scene loaded, since the found object is dereferenced as it is. The
    // lookup is repeated on each call, so a test that loads the scene twice reads the list of the
    // current one.
    UIOnlineLeaderboardPopulateLeaderboardBehaviour& List()
    {
        return *world.FindObjectOfType<UIOnlineLeaderboardPopulateLeaderboardBehaviour>();
    }
    // Joins rank, name and value with spaces: "1 Rival 0 3" is rank 1, the name "Rival 0" and the
    // value 3.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (auto& row : List().leaderboardEntries)
            rows.push_back(row->Rank()->Text() + " " + row->DisplayName()->Text() + " " +
                           row->StatValue()->Text());
        return rows;
    }
    // Matches the name of the object that owns the button, not its label. A missing tab throws
    // with the name looked for, so callers can use the reference without a check.
    Runtime::Button& Tab(const std::string& _text)
    {
        for (auto* button : world.FindObjectsOfType<Runtime::Button>())
            if (button->Owner().Name() == _text)
                return *button;
        throw std::logic_error("no tab " + _text);
    }
    Runtime::Color TabColor(const std::string& _text) { return Tab(_text).TargetGraphic()->Color(); }
    // Compares the start of the text alone, so a label whose ending varies, such as a time after
    // "Resets in ", still matches.
    bool AnyLabelStartsWith(std::string_view _start)
    {
        for (auto* label : world.FindObjectsOfType<Runtime::TextLabel>())
            if (label->Text().starts_with(_start))
                return true;
        return false;
    }
    // Inactive entry objects are left out of the count, so it tells how many rows are on show
    // rather than how many exist.
    std::size_t RowObjects()
    {
        std::size_t count = 0;
        for (auto* entry : world.FindObjectsOfType<Core::UIOnline::UIOnlineLeaderboardEntryBehaviour>())
            count += entry->Owner().ActiveInHierarchy() ? 1 : 0;
        return count;
    }
};

TEST_F(OnlineLeaderboardTest, ThePageListsTheRankingWithThePlayersRowHighlightedAndPinned)
{
    // Played before the rivals sign in, which makes this the oldest account. If the round is lost,
    // the player ties with Rival 2 at 0 wins and still ranks third, so the expected order holds
    // for either result.
    PlayARoundOnline(); // player one: 0 or 1 win
    AddRivals({3, 2, 0});
    Load(LeaderboardSceneName);
    ASSERT_TRUE(WaitFor([&] { return List().leaderboardEntries.size() == 4; }));
    // The rows can be there while another request still runs; the checks below read the page after
    // everything has been answered.
    ASSERT_TRUE(WaitUntilIdle());
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "1 Rival 0 3");
    EXPECT_EQ(rows[1], "2 Nameless 2"); // a player without a display name
    // Ties rank the older account first.
    EXPECT_TRUE(rows[2].starts_with("3 " + LocalProfileName() + " ")) << rows[2];
    EXPECT_EQ(rows[3], "4 Rival 2 0");
    // Index 2 is the local player's row, third in the ranking; the leader's row at index 0 must
    // keep another colour.
    EXPECT_EQ(List().leaderboardEntries[2]->Background()->Color(), List().playerColorOverlay);
    EXPECT_NE(List().leaderboardEntries[0]->Background()->Color(), List().playerColorOverlay);
    ASSERT_NE(List().PinnedPlayerEntry(), nullptr);
    EXPECT_EQ(List().PinnedPlayerEntry()->DisplayName()->Text(), LocalProfileName());
    // Four ranked rows and the pinned copy of the player's row make 5.
    EXPECT_EQ(RowObjects(), 5u); // the rows of the last leaderboard and the pinned one, nothing older

    // The last request is the one checked, so earlier fetches of the ranking don't matter here.
    const auto pages = backend->RequestsOf(Operation::GetLeaderboard);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back()["StartPosition"], 0);
    EXPECT_EQ(pages.back()["MaxResultsCount"], 50);
}

TEST_F(OnlineLeaderboardTest, TheWeeklyRankingAroundThePlayerTellsWhenItResets)
{
    PlayARoundOnline();
    AddRivals({1});
    Load(LeaderboardSceneName);
    ASSERT_TRUE(WaitFor([&] { return List().leaderboardEntries.size() == 2; }));
    ASSERT_TRUE(WaitUntilIdle());
    auto& selection = *world.FindObjectOfType<Core::UIOnline::UIOnlineLeaderboardSelectionBehaviour>();
    // No wait stands between this call and the refusals below, so its request is still unanswered
    // while they are tested. Waiting here would let "Weekly" be accepted.
    EXPECT_TRUE(selection.ShowAroundPlayer(true));
    // The tabs say what is shown: pressed while that request still fetches, "Weekly" is refused and
    // "Wins" keeps the accent.
    Tab("Weekly").OnPointerClick();
    EXPECT_EQ(TabColor("Wins"), MenuKit::Accent);
    EXPECT_EQ(TabColor("Weekly"), MenuKit::Muted);
    // Refused, the first request still fetching: the choice stays "wins", as its tab says.
    EXPECT_FALSE(selection.ShowStatistic("weeklyWins"));
    // The name to fetch must not change with a refused choice, or the next fetch and the
    // highlighted tab would disagree.
    EXPECT_EQ(
        world.FindObjectOfType<Core::UIOnline::UIOnlineLeaderboardRetrieveLeaderboardAroundPlayerBehaviour>()
            ->statsName,
        "wins");
    ASSERT_TRUE(WaitUntilIdle());
    // A single request, for "wins", shows that the two refused choices were neither sent nor kept
    // for later.
    EXPECT_EQ(backend->RequestsOf(Operation::GetLeaderboardAroundPlayer).size(), 1u);
    EXPECT_TRUE(backend->RequestsOf(Operation::GetLeaderboardAroundPlayer)[0]["StatisticName"] == "wins");
    Tab("Weekly").OnPointerClick();
    // The colours are read before the wait: an accepted choice moves the accent at once, not when
    // the answer arrives.
    EXPECT_EQ(TabColor("Weekly"), MenuKit::Accent);
    EXPECT_EQ(TabColor("Wins"), MenuKit::Muted);
    ASSERT_TRUE(WaitUntilIdle());
    const auto around = backend->RequestsOf(Operation::GetLeaderboardAroundPlayer);
    ASSERT_EQ(around.size(), 2u);
    EXPECT_EQ(around[1]["StatisticName"], "weeklyWins");
    EXPECT_TRUE(AnyLabelStartsWith("Resets in "));
}

TEST_F(OnlineLeaderboardTest, AnEmptyBoardSaysSoUntilItHasRows)
{
    Load(LeaderboardSceneName);
    ASSERT_TRUE(WaitUntilIdle());
    // Signing in alone gives the local player no row; a recorded game does.
    EXPECT_TRUE(List().leaderboardEntries.empty());
    EXPECT_TRUE(AnyLabelStartsWith("Nobody has won a round yet"));

    AddRivals({2});
    // The second load fetches the ranking again, now with a rival that has 2 wins, and the notice
    // must be gone.
    Load(LeaderboardSceneName);
    ASSERT_TRUE(WaitFor([&] { return !List().leaderboardEntries.empty(); }));
    EXPECT_FALSE(AnyLabelStartsWith("Nobody has won"));
}

// A failed sign-in (the backend is down) is said over the empty list, not "Loading...".
TEST_F(OnlineLeaderboardTest, AnOfflineBoardSaysHowToSeeIt)
{
    // Set before the scene is loaded, so that the first sign-in already fails.
    backend->down = true;
    Load(LeaderboardSceneName);
    ASSERT_TRUE(WaitFor([&] { return AnyLabelStartsWith("Offline: sign in from the main menu"); }));
    EXPECT_TRUE(List().leaderboardEntries.empty());
    // Shown again while still offline (once the online manager has taken the result), it says so at once.
    Frames(1);
    Load(LeaderboardSceneName);
    // One frame is all the second load gets before the check, so the text can't depend on waiting
    // for another attempt to fail.
    Frames(1);
    EXPECT_TRUE(AnyLabelStartsWith("Offline: sign in from the main menu"));
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
