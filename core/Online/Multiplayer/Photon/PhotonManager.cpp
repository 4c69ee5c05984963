#include "core/Online/Multiplayer/Photon/PhotonManager.h"

#include "core/Engine/Profile/PlayerOneProfileManager.h"
#include "core/Online/Multiplayer/Photon/MultiplayerCommonManager.h"
#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "core/Online/Multiplayer/Photon/PhotonView.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"

#include <chrono>
#include <random>

namespace Quorvel::Core::Online::Multiplayer
{

namespace
{

#ifdef NDEBUG
constexpr bool debugBuild = false;
#else
constexpr bool debugBuild = true;
#endif

} // namespace

void PhotonManager::OnSingletonAwake()
{
    auto& view = Owner().AddComponent<PhotonView>();
    view.viewID = photonViewID;
    lobbySceneName = World().Scenes().ActiveScene().name;
    // Directly, not deferred: the log-in starts during the profile's raise.
    if (auto* profiles = Engine::PlayerOneProfileManager::Instance())
    {
        playerProfileController = profiles->PlayerProfileController();
    }
    if (auto* controller = playerProfileController.Get())
    {
        controller->PlayerProfileRetrievedEvent.Subscribe(playerProfileRetrieved);
    }
    World().Scenes().SceneLoadedEvent.Subscribe(sceneLoaded);
    subscribed = true;
    if (auto* network = PhotonNetwork::Instance())
    {
        network->Attach(World());
    }
}

void PhotonManager::Start()
{
    if (auto* client = PhotonNetwork::Client(); debugBuild && client != nullptr)
    {
        client->DisconnectTimeout(std::chrono::milliseconds{debugTimeOut});
    }
    // Entered after the profile arrived (signed in at the menu): log in with the profile at hand.
    if (auto* profiles = Engine::PlayerOneProfileManager::Instance();
        profiles != nullptr && profiles->PlayerProfile())
    {
        Engine::PlayerProfileRetrievedEventArgs args(nullptr, profiles, profiles->PlayerProfile(),
                                                     Engine::RetrievalSource::Local);
        HandlePlayerProfileRetrieved(this, args);
    }
}

void PhotonManager::Update()
{
    if (auto* network = PhotonNetwork::Instance())
    {
        network->Service();
    }
}

void PhotonManager::OnDestroy()
{
    // A duplicate destroyed by the singleton rule attached nothing and must not detach the survivor's.
    if (!subscribed)
    {
        return;
    }
    Unsubscribe();
    if (auto* network = PhotonNetwork::Instance())
    {
        network->Detach(World());
    }
}

void PhotonManager::Unsubscribe()
{
    if (!subscribed)
    {
        return;
    }
    subscribed = false;
    if (auto* controller = playerProfileController.Get())
    {
        controller->PlayerProfileRetrievedEvent.Unsubscribe(playerProfileRetrieved);
    }
    World().Scenes().SceneLoadedEvent.Unsubscribe(sceneLoaded);
}

bool PhotonManager::IsLoggedIn() const
{
    const auto* client = PhotonNetwork::Client();
    return client != nullptr && client->IsConnectedAndReady();
}

bool PhotonManager::IsInARoom() const
{
    const auto* client = PhotonNetwork::Client();
    return client != nullptr && client->InRoom();
}

std::int32_t PhotonManager::NumberOfPlayersInRoom() const
{
    const auto* client = PhotonNetwork::Client();
    const auto* room = client == nullptr ? nullptr : client->CurrentRoom();
    return room == nullptr ? 0 : room->PlayerCount();
}

void PhotonManager::HandlePlayerProfileRetrieved(Runtime::EventSender,
                                                 Engine::PlayerProfileRetrievedEventArgs& _args)
{
    auto* client = PhotonNetwork::Client();
    if (client == nullptr)
    {
        return;
    }
    // A profile without a name yet (the sign-in names new players a moment later) would put a
    // nameless player in the room, whom the other device could not name: the next profile logs in.
    if (!_args.PlayerProfile() || _args.PlayerProfile()->DisplayName.empty())
    {
        return;
    }
    std::string nickName = _args.PlayerProfile()->DisplayName;
    if (debugBuild && localBuild)
    {
        std::mt19937 random(std::random_device{}());
        nickName += std::to_string(std::uniform_int_distribution<int>(1, 98)(random));
    }
    client->NickName(std::move(nickName));
    client->AutomaticallySyncScene(true);
    if (auto* controller = PhotonController::Instance())
    {
        PhotonLoginEventArgs args;
        controller->Login(this, args);
    }
}

void PhotonManager::HandleSceneLoaded(const Runtime::Scene&)
{
    if (World().FindObjectOfType<MultiplayerCommonManager>() == nullptr)
    {
        LeaveOnlineFlow();
    }
}

void PhotonManager::LeaveOnlineFlow()
{
    if (auto* client = PhotonNetwork::Client();
        client != nullptr && client->State() != RoomService::ClientState::Disconnected)
    {
        client->AutomaticallySyncScene(false);
        client->Disconnect();
    }
    Unsubscribe();
    if (auto* network = PhotonNetwork::Instance())
    {
        // A hosted game ends and a joined one's address is forgotten with the online flow.
        network->Lan().Reset();
        network->Detach(World());
    }
    World().DestroyImmediate(Owner());
}

} // namespace Quorvel::Core::Online::Multiplayer
