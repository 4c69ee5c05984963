#pragma once

#include "core/Online/Multiplayer/Photon/PhotonEventArgs.h"
#include "core/System/Scene/Menu/UIGameTimedMenuBehaviour.h"
#include "runtime/events/EventHandler.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/TextLabel.h"

namespace Quorvel::Game::Tessik::UI
{

// The game scene's notice that the opponent has disconnected: shown when the other player leaves the
// room before the game has ended (or from the first frame when the opponent is already gone); after
// activeTime seconds this device leaves the room, and leaving it loads the lobby. A room lost before
// the game has ended (the hosting game quit) shows it too, and the lobby loads after activeTime.
class UIGameMultiplayerPlayerDisconnected : public Core::UI::UIGameTimedMenuBehaviour
{
public:
    // Its text comes from the screen layout.
    Runtime::Ref<Runtime::TextLabel> disconnectMessageText;

    void HandlePlayerLeft(Runtime::EventSender _sender,
                          Core::Online::Multiplayer::PhotonPlayerLeftEventArgs& _args);
    void HandlePlayerLeftRoom(Runtime::EventSender _sender,
                              Core::Online::Multiplayer::PhotonLeftRoomEventArgs& _args);

protected:
    void Awake() override;
    void Start() override;
    void HandleActiveTimeTimerCompleted(Runtime::EventSender _sender,
                                        Core::CoreSystem::CountDownTimerCompletedEventArgs& _args) override;

private:
    void LoadLobby();

    Runtime::EventHandler<Core::Online::Multiplayer::PhotonPlayerLeftEventArgs>* playerLeftEventHandlerToken =
        nullptr;
    Runtime::EventHandler<Core::Online::Multiplayer::PhotonLeftRoomEventArgs>*
        playerLeftRoomEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::UI
