/*
 * Plays whole rounds while signed in to an account backend and checks that the result arrives
 * there and comes back to the screen. The game runs on the fixture's world and talks to the
 * backend through the transport installed in PlayFabClientAPI, in-process by default and HTTP in
 * the last test. PlayARoundOnline returns after the uploads have settled, so the recorded calls
 * and the shown texts can be read right away. The ranking is then read through a second account,
 * as another player would see it.
 */
#include "core/Engine/GameState/GameStateManager.h"
#include "core/Engine/Stats/PlayerOneStatsManager.h"
#include "core/Online/Stats/PlayerOneOnlineStatsController.h"
#include "game/Engine/Players/PlayerOneManager.h"
#include "game/Engine/Preferences/PlayerNamesPreference.h"
#include "game/UI/HUD/UIHUDPlayerNameBehaviour.h"
#include "game/UI/HUD/UIHUDPlayerRankBehaviour.h"
#include "game/UI/Panels/UIGameOverBehaviourBase.h"
#include "scenes/ComputerScene.h"
#include "services/backend/client/BackendClient.h"
#include "services/backend/client/HttpTransport.h"
#include "tests/scenes/online/OnlineGameFixture.h"
#include "tests/services/backend/ServerProcess.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using ::Tessik::Backend::Operation;

// A round against the computer, autoplayed, start to game over, on an online start.
class OnlineGameTest : public OnlineGameFixture
{
protected:
    // What the scene shows: player one's HUD name and online wins, the game-over level text.
    struct Shown
    {
        std::string name;
        std::string wins;
        // Stays empty when the scene has no game-over panel or the panel has no level text; wins
        // does the same without a rank display.
        std::string level;
    };
    Shown OnScreen()
    {
        Shown shown;
        auto* rank = world.FindObjectOfType<UI::UIHUDPlayerRankBehaviour>(true);
        shown.wins = rank && rank->rankValueText ? rank->rankValueText->Text() : "";
        // A scene may have several name banners. Player one's is the one bound to the same
        // controller as PlayerOneManager, which therefore has to be in the scene.
        for (auto* name : world.FindObjectsOfType<UI::UIHUDPlayerNameBehaviour>(true))
            if (name->playerController.Get() ==
                world.FindObjectOfType<Engine::PlayerOneManager>()->playerController.Get())
                shown.name = name->nameText->Text();
        auto* panel = world.FindObjectOfType<UI::UIGameOverBehaviourBase>(true);
        shown.level =
            panel && panel->textPlayerDataPlayerLevel ? panel->textPlayerDataPlayerLevel->Text() : "";
        return shown;
    }

    // Player one's row of a statistic's ranking, read by another player.
    static nlohmann::json RowOf(const nlohmann::json& _leaderboard, const std::string& _playFabId)
    {
        for (const auto& row : _leaderboard["Leaderboard"])
            if (row["PlayFabId"] == _playFabId)
                return row;
        // A null JSON value, for which empty() is true, so callers test for a missing row with
        // empty().
        return {};
    }
};

TEST_F(OnlineGameTest, TheGameOverUploadIsRecordedAndItsValuesReachTheHudAndTheGameOverPanel)
{
    PlayARoundOnline();
    const auto* onlineStats = Core::Online::PlayerOneOnlineStatsController::Instance();
    ASSERT_NE(onlineStats, nullptr);
    // The cast gives the address of the interface part, which is what the controller stores.
    EXPECT_EQ(onlineStats->StatsManager,
              static_cast<Core::Engine::IStatsManager*>(Core::Engine::PlayerOneStatsManager::Instance()));
    const auto uploads = backend->RequestsOf(Operation::ExecuteCloudScript);
    ASSERT_EQ(uploads.size(), 2u); // the statistics and the game-over tracking
    // The two uploads may arrive in either order, so the record is picked by its function name.
    const auto record = uploads[0]["FunctionName"] == "RecordGameOver" ? uploads[0] : uploads[1];
    const auto& values = record["FunctionParameter"];
    EXPECT_EQ(values["levelName"], "VersusComputer3x3");
    EXPECT_EQ(values["sessionWins"], values["gameWin"]); // the first round of the session
    EXPECT_TRUE(values.contains("gameTime") && values.contains("VersionNumber") &&
                values.contains("VersionString"));

    {
        // Results are appended on the transport's side under this mutex. It is not recursive, so
        // Calls() and RequestsOf(), which lock it too, must stay outside this block.
        std::lock_guard lock(backend->mutex);
        int tracked = 0;
        for (const auto& [operation, result] : backend->results)
            if (operation == Operation::ExecuteCloudScript && result["FunctionName"] == "TrackGameOver")
            {
                ++tracked;
                EXPECT_FALSE(result.contains("Error")) << result.dump();
            }
        EXPECT_EQ(tracked, 1);
    }
    // This login goes straight to the service and not through the game's client, so it leaves
    // player one's session alone and adds nothing to the recorded calls.
    const std::string observer = ObserverTicket();
    const auto played =
        RowOf(backend->service->Call(Operation::GetLeaderboard,
                                     {{"StatisticName", "gamesPlayed"}, {"MaxResultsCount", 10}}, observer),
              PlayerOneOnlineId());
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played["StatValue"], 1);
    // The autoplayed round may be won or not, so the expected text comes from the upload: a
    // gameWin of 1 must show as "1", a 0 as "0".
    const int wins = values["gameWin"];
    const Shown shown = OnScreen();
    EXPECT_EQ(shown.name, LocalProfileName());
    EXPECT_EQ(shown.wins, std::to_string(wins));
    EXPECT_EQ(shown.level, "Level 1");
}

// Player one's profile names player one's banner in the other modes, never in the two-player mode,
// whose seats go by the names the players set.
TEST_F(OnlineGameTest, TwoPeopleOnOneDeviceKeepTheirOwnNamesWhileOnline)
{
    Load("VersusComputer3x3");
    ASSERT_TRUE(WaitFor([] { return !LocalProfileName().empty(); }));
    // Proves first that the online name does reach the banner in this mode; without that, the last
    // check could pass because no profile name was ever delivered.
    ASSERT_TRUE(WaitFor([this] { return OnScreen().name == LocalProfileName(); }));
    // Set before the scene is loaded, so the new banner has the name to start from.
    Engine::PlayerNamesPreference::Name(0, "Ann");
    Load("TwoPlayers3x3");
    // Waits for more than 20 frames in a row without a call in flight, so that a late profile
    // answer would have replaced the name by now.
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(OnScreen().name, "Ann");
}

TEST_F(OnlineGameTest, OverHttpARealBackendProcessRecordsTheRound)
{
    // A file of its own, apart from the in-process backend's database in the same folder.
    const auto database = prefsFolder / "http-backend.sqlite";
    ::Tessik::Backend::ServerProcess server(TESSIK_BACKEND_BINARY, "sqlite:" + database.string());
    // Replaces the in-process transport from the fixture's constructor, so it must come before the
    // round starts. The address is copied into the factory, which may be called later.
    Core::Online::PlayFabClientAPI::UseTransport(
        [address = server.Address()] { return std::make_unique<::Tessik::Backend::HttpTransport>(address); });
    PlayARoundOnline();
    const Shown shown = OnScreen();
    EXPECT_EQ(shown.level, "Level 1");
    // The upload is not recorded on this path, so the exact number is unknown; one round allows 0
    // or 1.
    EXPECT_TRUE(shown.wins == "0" || shown.wins == "1") << shown.wins;
    EXPECT_TRUE(backend->Calls().empty()); // nothing went to the in-process backend

    ::Tessik::Backend::HttpTransport observer(server.Address());
    const std::string ticket = observer.Send(Operation::LoginWithCustomID,
                                             {{"TitleId", Core::Online::PlayFabClientAPI::TitleId()},
                                              {"CustomId", "observer"},
                                              {"CreateAccount", true}},
                                             "")["SessionTicket"];
    // The count of 1 below holds because the database is new and one round was played on it.
    const auto row = RowOf(observer.Send(Operation::GetLeaderboard,
                                         {{"StatisticName", "gamesPlayed"}, {"MaxResultsCount", 10}}, ticket),
                           PlayerOneOnlineId());
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row["StatValue"], 1);
    EXPECT_EQ(row["DisplayName"], LocalProfileName());
    // The HTTP transport is withdrawn from the client before the server it points to is stopped.
    Core::Online::PlayFabClientAPI::UseTransport({});
    EXPECT_EQ(server.Stop(), 0);
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
