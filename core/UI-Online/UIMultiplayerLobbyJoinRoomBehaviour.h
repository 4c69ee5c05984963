/*
 * Supplies the join-room variant of the lobby's room button: its two labels, its button and the
 * event that means success, while the base class handles login state, clicks and appearance.
 */
#pragma once

#include "core/UI-Online/UIMultiplayerLobbyRoomButtonBehaviour.h"

#include <cstdint>

namespace Quorvel::Core::UIOnline
{

// Joins a room by name (the lobby screens); "Joined" once in it.
class UIMultiplayerLobbyJoinRoomBehaviour : public UIMultiplayerLobbyRoomButtonBehaviour
{
public:
    UIMultiplayerLobbyJoinRoomBehaviour() : UIMultiplayerLobbyRoomButtonBehaviour("Joining...", "Joined") {}

    // Set in the scene.
    Runtime::Ref<Runtime::Button> joinRoomButton;

    void DoOnClick() override;
    void HandleRoomJoinedEvent(Runtime::EventSender _sender,
                               Online::Multiplayer::PhotonRoomJoinedEventArgs& _args);

protected:
    Runtime::Button* RoomButton() const override { return joinRoomButton.Get(); }
    void SubscribeInRoom(Online::Multiplayer::PhotonController& _controller) override;
    void UnsubscribeInRoom(Online::Multiplayer::PhotonController& _controller) override;

private:
    // Holds this, so the subscription must end before the object does; UnsubscribeInRoom is called
    // for that from the base class's OnDestroy.
    Runtime::EventCallback<Online::Multiplayer::PhotonRoomJoinedEventArgs> inRoom{
        [this](Runtime::EventSender _sender, Online::Multiplayer::PhotonRoomJoinedEventArgs& _args)
        { HandleRoomJoinedEvent(_sender, _args); }};
};

} // namespace Quorvel::Core::UIOnline
