/*
 * Keeps the lobby's status texts in step with the room events of PhotonController. Awake
 * subscribes through the deferred event queue: the two join requests lead to JoinRoom, and the
 * joined event leads to RoomJoined. Start hides the texts that mean something only inside a room,
 * and RoomJoined shows them again.
 */
#include "core/UI-Online/UIMultiplayerLobbyJoinRoomStatusBehaviour.h"

#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Core::UIOnline
{

using namespace Online::Multiplayer;

void UIMultiplayerLobbyJoinRoomStatusBehaviour::Awake()
{
    AttachToController(uiController.Get());
    auto* controller = PhotonController::Instance();
    if (controller == nullptr)
    {
        // Without a controller nothing is subscribed, and the texts change only if JoinRoom or
        // RoomJoined is called directly.
        return;
    }
    auto& queue = DeferedEventQueueManagerRef();
    joinRandomRoomEventHandlerToken = &queue.Subscribe<PhotonJoinRandomRoomEventArgs>(
        *controller, controller->JoinRandomRoomEvent,
        [this](Runtime::EventSender, PhotonJoinRandomRoomEventArgs&) { JoinRoom(); });
    joinOrCreateRoomEventHandlerToken = &queue.Subscribe<PhotonJoinOrCreateRoomEventArgs>(
        *controller, controller->JoinOrCreateRoomEvent,
        [this](Runtime::EventSender, PhotonJoinOrCreateRoomEventArgs&) { JoinRoom(); });
    roomJoinedEventHandlerToken = &queue.Subscribe<PhotonRoomJoinedEventArgs>(
        *controller, controller->RoomJoinedEvent,
        [this](Runtime::EventSender, PhotonRoomJoinedEventArgs&) { RoomJoined(); });
}

// Hides the whole objects and leaves their text alone; lobbyStatusText stays visible because it
// also reports the joining.
void UIMultiplayerLobbyJoinRoomStatusBehaviour::Start()
{
    if (auto* text = lobbyNameText.Get())
    {
        text->Owner().SetActive(false);
    }
    if (auto* text = opponentStatusText.Get())
    {
        text->Owner().SetActive(false);
    }
}

void UIMultiplayerLobbyJoinRoomStatusBehaviour::JoinRoom()
{
    if (auto* text = lobbyStatusText.Get())
    {
        text->Text("Joining Lobby...");
    }
}

void UIMultiplayerLobbyJoinRoomStatusBehaviour::RoomJoined()
{
    if (auto* text = lobbyStatusText.Get())
    {
        text->Text("Lobby Joined");
    }
    if (auto* text = opponentStatusText.Get())
    {
        text->Owner().SetActive(true);
    }
    if (auto* text = lobbyNameText.Get())
    {
        text->Owner().SetActive(true);
        const auto* client = PhotonNetwork::Client();
        // The room is looked up now and not taken from the event, so either the client or its room
        // may be null; the name is then shown as empty text.
        const auto* room = client == nullptr ? nullptr : client->CurrentRoom();
        text->Text(room == nullptr ? std::string() : room->name);
    }
}

} // namespace Quorvel::Core::UIOnline
