/*
 * Sends the join request when the button is pressed and marks the button once RoomJoinedEvent
 * arrives. The base class does the wiring and decides when the event is subscribed and
 * unsubscribed.
 */
#include "core/UI-Online/UIMultiplayerLobbyJoinRoomBehaviour.h"

#include "core/Online/Multiplayer/Photon/PhotonController.h"

namespace Quorvel::Core::UIOnline
{

using namespace Online::Multiplayer;

void UIMultiplayerLobbyJoinRoomBehaviour::DoOnClick()
{
    const std::string name = PressAndName();
    if (auto* controller = PhotonController::Instance())
    {
        PhotonJoinRoomEventArgs args(name);
        controller->JoinRoom(this, args);
    }
}

void UIMultiplayerLobbyJoinRoomBehaviour::HandleRoomJoinedEvent(Runtime::EventSender,
                                                                PhotonRoomJoinedEventArgs&)
{
    ProcessInRoom();
}

void UIMultiplayerLobbyJoinRoomBehaviour::SubscribeInRoom(PhotonController& _controller)
{
    _controller.RoomJoinedEvent.Subscribe(inRoom);
}

void UIMultiplayerLobbyJoinRoomBehaviour::UnsubscribeInRoom(PhotonController& _controller)
{
    // Takes the same member as SubscribeInRoom, since the registration belongs to that callback
    // object and not to the handler method.
    _controller.RoomJoinedEvent.Unsubscribe(inRoom);
}

} // namespace Quorvel::Core::UIOnline
