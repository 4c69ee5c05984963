/*
 * Decides at Start whether this device goes on to the game: it loads the lobby scene, leaves the
 * room or, on the master client, loads the active scene through PhotonNetwork. Leaving takes two
 * steps, the request in Start and the lobby load in HandlePlayerLeftRoom, so the subscription made
 * in Awake has to be in place first.
 */
#include "core/Online/Multiplayer/Photon/Matchmaking/MultiplayerPhotonGameLoaderManager.h"

#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonManager.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"

namespace Quorvel::Core::Online::Multiplayer
{

void MultiplayerPhotonGameLoaderManager::Awake()
{
    Owner().SetActive(true);
    if (PhotonController* controller = PhotonController::Instance())
    {
        AttachToController(controller);
        playerLeftRoomEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe<PhotonLeftRoomEventArgs>(
            *controller, controller->LeftRoomEvent,
            [this](Runtime::EventSender _sender, PhotonLeftRoomEventArgs& _args)
            { HandlePlayerLeftRoom(_sender, _args); });
    }
}

void MultiplayerPhotonGameLoaderManager::Start()
{
    auto* client = PhotonNetwork::Client();
    auto* manager = PhotonManager::Instance();
    if (PhotonController::Instance() != nullptr && manager != nullptr)
    {
        if (client == nullptr || !client->IsConnectedAndReady())
        {
            World().Scenes().LoadScene(manager->LobbySceneName());
            return;
        }
        // With MinPlayerToStart at 2, a device alone in the room (1 < 2) leaves it. The lobby is
        // not loaded here but when the left-room event is delivered.
        if (manager->NumberOfPlayersInRoom() < manager->Config().MinPlayerToStart)
        {
            client->LeaveRoom(true);
            return;
        }
    }
    if (client != nullptr && client->IsMasterClient() && manager != nullptr)
    {
        PhotonNetwork::Instance()->LoadLevel(manager->ActiveScene());
    }
}

void MultiplayerPhotonGameLoaderManager::HandlePlayerLeftRoom(Runtime::EventSender, PhotonLeftRoomEventArgs&)
{
    if (auto* manager = PhotonManager::Instance())
    {
        World().Scenes().LoadScene(manager->LobbySceneName());
    }
}

} // namespace Quorvel::Core::Online::Multiplayer
