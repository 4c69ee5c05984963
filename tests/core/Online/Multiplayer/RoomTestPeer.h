/*
 * Supplies both sides of a multiplayer test: the lobby components of the device under test, and
 * other devices as bare clients on the same in-process host. InstallRoomClient has to run before
 * the lobby is used, since the components reach the service through PhotonNetwork; a profile
 * announcement then gives them the player's name. A peer does nothing on its own: the test calls
 * Service on its client, and the callbacks store what arrived for the test to inspect.
 */
#pragma once

#include "core/Engine/Common/MVCBase/UpdateManager.h"
#include "core/Engine/Profile/PlayerOneProfileManager.h"
#include "core/Engine/Profile/PlayerProfileController.h"
#include "core/Online/Multiplayer/Photon/Login/PhotonLoginBehaviour.h"
#include "core/Online/Multiplayer/Photon/Matchmaking/PhotonMatchMakingAutoRoomBehaviour.h"
#include "core/Online/Multiplayer/Photon/Matchmaking/PhotonMatchMakingBehaviour.h"
#include "core/Online/Multiplayer/Photon/Matchmaking/PhotonPlayerRoomBehaviour.h"
#include "core/Online/Multiplayer/Photon/MultiplayerCommonManager.h"
#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonManager.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "core/System/App/AppInfo.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"
#include "services/rooms/client/LocalRoomHost.h"
#include "services/rooms/client/RoomClient.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quorvel::Core::Tests
{

namespace RoomService = Online::Multiplayer::RoomService;
using RoomService::LocalRoomHost;

// Shared by the installed client and the peers, so both sides present the same application to the
// service.
inline constexpr const char* TestAppId = "tessik";

// The device under test reaches the room service through an in-process host.
inline void InstallRoomClient(RoomService::LocalRoomHost& _host)
{
    auto client = std::make_unique<RoomService::RoomClient>(_host.NewTransport());
    // Set before the move below, which hands the client over to PhotonNetwork; afterwards it is
    // reached only through there.
    client->AppId(TestAppId);
    Online::Multiplayer::PhotonNetwork::Install(std::move(client));
}

// Player one's profile arrives at the scene's profile manager, as the online services announce it.
inline void AnnounceProfile(std::string _displayName)
{
    // A scene with a PlayerOneProfileManager must be loaded first, because the instance is used
    // directly.
    auto* profiles = Engine::PlayerOneProfileManager::Instance();
    auto profile = std::make_shared<Engine::PlayerProfile>();
    profile->DisplayName = std::move(_displayName);
    Engine::PlayerProfileRetrievedEventArgs args(nullptr, profiles, std::move(profile),
                                                 Engine::RetrievalSource::Local);
    profiles->PlayerProfileController()->PlayerProfileRetrieved(nullptr, args);
}

// Another device, driven by the test through the bare client: it sees what the device under test
// sends and sends what the test wants (a well-behaved opponent or a hostile one).
class RoomTestPeer final : public RoomService::RoomListener
{
public:
    RoomTestPeer(RoomService::LocalRoomHost& _host, std::string _nickName) : client(_host.NewTransport())
    {
        client.AppId(TestAppId);
        // The same version the game reports, so that the peer counts as a device running the same
        // build.
        client.GameVersion(Engine::AppInfo{}.Version());
        client.NickName(std::move(_nickName));
        // Makes the client follow the scene loads of the room's master; each of them then ends in
        // the loader below.
        client.AutomaticallySyncScene(true);
        client.SetSceneLoader(
            [this](const std::string& _scene)
            {
                // No scene is really loaded. The name is recorded and the message queue is
                // switched on at once, as at the end of a load; with the queue left paused, later
                // messages would not reach the peer.
                scenes.push_back(_scene);
                client.IsMessageQueueRunning(true);
            });
        // The client now refers to this object, as the scene loader does through its captured
        // pointer, so a peer has to stay where it was made for as long as its client is in use.
        client.AddListener(*this);
    }

    void OnJoinRandomFailed(RoomService::ReturnCode _code, const std::string&) override
    {
        joinRandomFailed = _code;
    }
    void OnInstantiated(const RoomService::Instantiated& _message) override
    {
        instantiated.push_back(_message);
    }
    void OnRemoteCall(const RoomService::RemoteCallEvent& _call) override { calls.push_back(_call); }

    // Names are in order of arrival, and repeated calls stay in the list, so a test can check both
    // order and count.
    std::vector<std::string> Methods() const
    {
        std::vector<std::string> methods;
        for (const auto& call : calls)
            methods.push_back(call.method);
        return methods;
    }

    RoomService::RoomClient client;
    // Ok stands for no failure so far. It is not reset between attempts, so a second failure with
    // the same code looks like the first.
    RoomService::ReturnCode joinRandomFailed = RoomService::ReturnCode::Ok;
    // Grows with every load and is never cleared, so one entry means exactly one load was
    // received.
    std::vector<std::string> scenes;
    std::vector<RoomService::Instantiated> instantiated;
    std::vector<RoomService::RemoteCallEvent> calls;
};

// The lobby's room-service objects as the lobby scene makes them: controller, manager, marker, and the
// log-in, matchmaking and room behaviours (automatic matchmaking when _automatic).
struct LobbyObjects
{
    LobbyObjects(Runtime::World& _world, Engine::UpdateManager& _updateManager,
                 const Online::Multiplayer::PhotonConfig& _config, bool _automatic)
    {
        using namespace Online::Multiplayer;
        // The profile objects are made before the online ones, so player one's profile manager is
        // already in the scene when the log-in behaviour is added.
        Runtime::GameObject& profile = _world.CreateGameObject("PlayerOneProfile");
        profileController = &profile.AddComponent<Engine::PlayerProfileController>();
        profileController->updateManager = &_updateManager;
        profile.AddComponent<Engine::PlayerOneProfileManager>().updateManager = &_updateManager;
        Runtime::GameObject& root = _world.CreateGameObject("Online");
        controller = &root.AddComponent<PhotonController>();
        controller->updateManager = &_updateManager;
        // The manager gets an object of its own, apart from "Online", because it outlives the
        // lobby scene while the rest of the lobby goes with it.
        Runtime::GameObject& managerObject = _world.CreateGameObject("PhotonManager");
        manager = &managerObject.AddComponent<PhotonManager>();
        // Assigned right after the component is added, before the next frame can use it.
        manager->config = _config;
        root.AddComponent<MultiplayerCommonManager>().updateManager = &_updateManager;
        root.CreateChild("Login").AddComponent<PhotonLoginBehaviour>();
        root.CreateChild("MatchMaking").AddComponent<PhotonMatchMakingBehaviour>();
        root.CreateChild("PlayerRoom").AddComponent<PhotonPlayerRoomBehaviour>();
        if (_automatic)
            root.CreateChild("AutoRoom").AddComponent<PhotonMatchMakingAutoRoomBehaviour>();
    }

    // Player one's profile arrives, as the online services announce it.
    void RetrieveProfile(std::string _displayName) const
    {
        auto profile = std::make_shared<Engine::PlayerProfile>();
        profile->DisplayName = std::move(_displayName);
        Engine::PlayerProfileRetrievedEventArgs args(nullptr, Engine::PlayerOneProfileManager::Instance(),
                                                     std::move(profile), Engine::RetrievalSource::Local);
        // Raised on the controller made above, not on one looked up through the manager as
        // AnnounceProfile does.
        profileController->PlayerProfileRetrieved(nullptr, args);
    }

    // These pointers own nothing; the world's objects do. The two controllers are valid only while
    // the lobby is loaded, whereas the manager can live on into the game scenes.
    Engine::PlayerProfileController* profileController = nullptr;
    Online::Multiplayer::PhotonController* controller = nullptr;
    Online::Multiplayer::PhotonManager* manager = nullptr;
};

} // namespace Quorvel::Core::Tests
