/*
 * Supplies the create-room variant of the lobby's room button: its two labels, its button and the
 * event that means success, while the base class handles login state, clicks and appearance.
 */
#pragma once

#include "core/UI-Online/UIMultiplayerLobbyRoomButtonBehaviour.h"

#include <cstdint>

namespace Quorvel::Core::UIOnline
{

// Creates a room by name (the lobby screens); "Created" once the room exists.
class UIMultiplayerLobbyCreateRoomBehaviour : public UIMultiplayerLobbyRoomButtonBehaviour
{
public:
    UIMultiplayerLobbyCreateRoomBehaviour() : UIMultiplayerLobbyRoomButtonBehaviour("Creating...", "Created")
    {
    }

    // Set in the scene.
    Runtime::Ref<Runtime::Button> createRoomButton;
    // Read at each press and sent with the room name, so a change applies to the next room
    // created.
    std::uint8_t maxPlayers = 2;

    void DoOnClick() override;
    void HandleRoomCreatedEvent(Runtime::EventSender _sender,
                                Online::Multiplayer::PhotonRoomCreatedEventArgs& _args);

protected:
    Runtime::Button* RoomButton() const override { return createRoomButton.Get(); }
    void SubscribeInRoom(Online::Multiplayer::PhotonController& _controller) override;
    void UnsubscribeInRoom(Online::Multiplayer::PhotonController& _controller) override;

private:
    // The callback captures this, so it has to be unsubscribed before the object is destroyed; the
    // base class's OnDestroy sees to that.
    Runtime::EventCallback<Online::Multiplayer::PhotonRoomCreatedEventArgs> inRoom{
        [this](Runtime::EventSender _sender, Online::Multiplayer::PhotonRoomCreatedEventArgs& _args)
        { HandleRoomCreatedEvent(_sender, _args); }};
};

} // namespace Quorvel::Core::UIOnline
