/*
 * Sends the create request when the button is pressed and marks the button once RoomCreatedEvent
 * arrives. The base class does the wiring and calls SubscribeInRoom and UnsubscribeInRoom from its
 * Awake and OnDestroy.
 */
#include "core/UI-Online/UIMultiplayerLobbyCreateRoomBehaviour.h"

#include "core/Online/Multiplayer/Photon/PhotonController.h"

namespace Quorvel::Core::UIOnline
{

using namespace Online::Multiplayer;

void UIMultiplayerLobbyCreateRoomBehaviour::DoOnClick()
{
    const std::string name = PressAndName();
    if (auto* controller = PhotonController::Instance())
    {
        PhotonCreateRoomEventArgs args(name, maxPlayers);
        controller->CreateRoom(this, args);
    }
}

void UIMultiplayerLobbyCreateRoomBehaviour::HandleRoomCreatedEvent(Runtime::EventSender,
                                                                   PhotonRoomCreatedEventArgs&)
{
    ProcessInRoom();
}

void UIMultiplayerLobbyCreateRoomBehaviour::SubscribeInRoom(PhotonController& _controller)
{
    _controller.RoomCreatedEvent.Subscribe(inRoom);
}

void UIMultiplayerLobbyCreateRoomBehaviour::UnsubscribeInRoom(PhotonController& _controller)
{
    // Must name the same callback member that SubscribeInRoom registered, or the event would keep
    // calling into this object.
    _controller.RoomCreatedEvent.Unsubscribe(inRoom);
}

} // namespace Quorvel::Core::UIOnline
