/*
 * Builds the online services once and ties each round to them. The first call of AddOnlineRoot
 * creates a persistent tree of log-in, profile, statistics, leaderboard and tracking objects; a
 * later call finds that tree and only picks up two pointers to it. AddOnlineGame then hangs the
 * round's uploads under the scene's own root. It takes the statistics controller from
 * _scene.online, so AddOnlineRoot has to run first.
 */
#include "core/Engine/Profile/PlayerOneProfileManager.h"
#include "core/Engine/Profile/PlayerProfileController.h"
#include "core/Online/Common/OnlineController.h"
#include "core/Online/Common/OnlineGameManager.h"
#include "core/Online/Common/OnlineManager.h"
#include "core/Online/Common/OnlineRootUpdateRegistrar.h"
#include "core/Online/Leaderboards/LeaderboardController.h"
#include "core/Online/Leaderboards/LeaderboardPlayFabRetrieveLeaderboardAroundPlayerBehaviour.h"
#include "core/Online/Leaderboards/LeaderboardPlayFabRetrieveLeaderboardBehaviour.h"
#include "core/Online/PlayFab/Login/PlayFabController.h"
#include "core/Online/PlayFab/Login/PlayFabLoginBehaviour.h"
#include "core/Online/PlayFab/Login/PlayFabManager.h"
#include "core/Online/Profile/OnlinePlayerPlayFabController.h"
#include "core/Online/Profile/OnlinePlayerPlayFabRetrievePlayerDatasBehaviour.h"
#include "core/Online/Profile/OnlinePlayerPlayFabRetrieveProfileBehaviour.h"
#include "core/Online/Profile/PlayerOneOnlineManager.h"
#include "core/Online/Stats/PlayFab/StatsPlayFabController.h"
#include "core/Online/Stats/PlayFab/StatsPlayFabGameOverServerUpdateBehaviour.h"
#include "core/Online/Stats/PlayFab/StatsPlayFabGetPlayerStatisticsBehaviour.h"
#include "core/Online/Stats/PlayerOneOnlineStatsController.h"
#include "core/Online/Tracking/PlayFabCloudScriptHelperBehaviour.h"
#include "core/Online/Tracking/PlayFabPlayerEventHelperBehaviour.h"
#include "core/Online/Tracking/PlayFabTitleEventHelperBehaviour.h"
#include "core/Online/Tracking/PlayerOneOnlineTrackingController.h"
#include "core/Online/Tracking/TrackingPlayFabController.h"
#include "core/Online/Tracking/TrackingPlayFabGlobalSceneChangedBehaviour.h"
#include "core/Online/Tracking/TrackingPlayFabPlayerGameOverBehaviour.h"
#include "core/System/Scene/WorldMetaData.h"
#include "game/Engine/Preferences/PlayerPrefManager.h"
#include "game/Engine/Preferences/PlayerPrefs.h"
#include "game/Online/Stats/StatPlayFabGameTimeBehaviour.h"
#include "game/Online/Stats/StatPlayFabGameWinBehaviour.h"
#include "game/Online/Stats/StatPlayFabSessionWinsBehaviour.h"
#include "scenes/parts/SceneParts.h"

namespace Quorvel::Game::Tessik::Scenes
{

using namespace Core::Online;
using Runtime::GameObject;

void AddOnlineRoot(ComposedScene& _scene)
{
    // A second root would duplicate the log-in and the services, so an existing manager ends the
    // call here. The ad and title settings below are therefore read only when the root is built.
    if (OnlineManager::Instance() != nullptr)
    {
        // Both pointers are needed on this path as well, since AddOnlineGame hands stats on to its
        // upload behaviours.
        _scene.online = {Core::Engine::PlayerOneProfileManager::Instance(),
                         StatsPlayFabController::Instance()};
        return;
    }
    // The OnlineManager first: it makes the whole root persistent.
    auto& root = _scene.world.CreateGameObject("Online");
    root.AddComponent<OnlineManager>().showAds = Engine::PlayerPrefManager::ShowAds();
    root.AddComponent<OnlineRootUpdateRegistrar>();
    root.CreateChild("OnlineGameManager").AddComponent<OnlineGameManager>();

    auto& playFab = root.CreateChild("PlayFab");
    playFab.AddComponent<PlayFabController>();
    playFab.AddComponent<PlayFabManager>();
    auto& login = playFab.AddComponent<PlayFabLoginBehaviour>();
    const auto& settings = Engine::PlayerPrefs::Store();
    // The component's own ID is passed as the fallback, so a store without this key leaves it as
    // it was.
    login.prodTitleID = settings.GetString(PlayFabLoginBehaviour::prodTitleIDSettingKey, login.prodTitleID);
    login.devTitleID = settings.GetString(PlayFabLoginBehaviour::devTitleIDSettingKey, login.devTitleID);
    playFab.AddComponent<PlayFabCloudScriptHelperBehaviour>();
    playFab.AddComponent<PlayFabPlayerEventHelperBehaviour>();
    playFab.AddComponent<PlayFabTitleEventHelperBehaviour>();
    root.CreateChild("OnlineController").AddComponent<OnlineController>();

    auto& profile = root.CreateChild("PlayerProfile");
    profile.AddComponent<Core::Engine::PlayerProfileController>();
    _scene.online.profiles = &_scene.AddRegistered<Core::Engine::PlayerOneProfileManager>(profile);

    auto& playerOne = root.CreateChild("PlayerOneOnline");
    // This child, not its parent, is what both fetch behaviours below receive as the profile
    // object, so the profile controller sits here.
    auto& profileChain = playerOne.CreateChild("PlayerOneOnlineProfile");
    profileChain.AddComponent<PlayerOneOnlineProfileController>();
    _scene.AddRegistered<PlayerOneOnlineManager>(playerOne);

    auto& service = root.CreateChild("OnlinePlayerPlayFab");
    // One service controller is shared by the profile fetch and the data fetch; each is given the
    // same two pointers, the service and the profile object.
    auto& serviceController = service.AddComponent<OnlinePlayerPlayFabController>();
    auto& profileFetch = service.AddComponent<OnlinePlayerPlayFabRetrieveProfileBehaviour>();
    profileFetch.onlinePlayerPlayFabController = &serviceController;
    profileFetch.onlinePlayerProfileControllerObject = &profileChain;
    auto& dataFetch = service.AddComponent<OnlinePlayerPlayFabRetrievePlayerDatasBehaviour>();
    dataFetch.onlinePlayerPlayFabController = &serviceController;
    dataFetch.onlinePlayerProfileControllerObject = &profileChain;

    auto& stats = root.CreateChild("Stats");
    _scene.online.stats = &stats.AddComponent<StatsPlayFabController>();
    stats.AddComponent<StatsPlayFabGetPlayerStatisticsBehaviour>();

    auto& leaderboards = root.CreateChild("Leaderboards");
    leaderboards.AddComponent<LeaderboardController>();
    // Kept in a reference because both retrieve behaviours need its address.
    auto& leaderboardService = leaderboards.AddComponent<LeaderboardPlayFabController>();
    leaderboards.AddComponent<LeaderboardPlayFabRetrieveLeaderboardBehaviour>().leaderboardPlayFabController =
        &leaderboardService;
    leaderboards.AddComponent<LeaderboardPlayFabRetrieveLeaderboardAroundPlayerBehaviour>()
        .leaderboardPlayFabController = &leaderboardService;

    auto& tracking = root.CreateChild("Tracking");
    auto& trackingController = tracking.AddComponent<TrackingPlayFabController>();
    tracking.AddComponent<TrackingPlayFabGlobalSceneChangedBehaviour>().trackingPlayFabController =
        &trackingController;
    tracking.AddComponent<PlayerOneOnlineTrackingController>();
}

void AddOnlineGame(ComposedScene& _scene, const std::string& _levelName)
{
    auto& online = _scene.root.CreateChild("OnlineGame");
    online.AddComponent<Core::CoreSystem::WorldMetaData>().levelName = _levelName;
    // Read once and shared by the upload behaviour and the three statistics, so all four work with
    // one controller.
    auto* controller = _scene.online.stats;
    auto& upload = online.AddComponent<StatsPlayFabGameOverServerUpdateBehaviour>();
    upload.statsPlayFabController = controller;
    // The round must have filled playerOneStats by now: gameTime is dereferenced at once for its
    // stats manager object, while gameWin and sessionWins are only passed on.
    const auto& stats = _scene.playerOneStats;
    online.AddComponent<PlayerOneOnlineStatsController>().statsManagerObject =
        stats.gameTime->statsManagerGameObject;
    // Gives a statistic its child object and the shared controller, then returns the component so
    // that the caller can set its source field, whose name differs from type to type.
    auto addStat = [&]<class TUpload>(const char* _name) -> TUpload&
    {
        auto& stat = online.CreateChild(_name).AddComponent<TUpload>();
        stat.statsPlayFabController = controller;
        // Adding the entry here means that a statistic made through addStat cannot be left out of
        // the upload list. The order is that of the calls: game time, game win, session wins.
        upload.stats.emplace_back(&stat);
        return stat;
    };
    // TUpload appears only in the return type, so it cannot be deduced and has to be named through
    // operator().
    addStat.template operator()<Online::StatPlayFabGameTimeBehaviour>("UploadGameTime").statElapseTime =
        stats.gameTime;
    addStat.template operator()<Online::StatPlayFabGameWinBehaviour>("UploadGameWin").gameWin = stats.gameWin;
    addStat.template operator()<Online::StatPlayFabSessionWinsBehaviour>("UploadSessionWins").statWins =
        stats.sessionWins;
    online.AddComponent<TrackingPlayFabPlayerGameOverBehaviour>();
}

} // namespace Quorvel::Game::Tessik::Scenes
