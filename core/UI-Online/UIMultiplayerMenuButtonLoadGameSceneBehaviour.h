#pragma once

#include "core/Online/Multiplayer/Photon/PhotonEventArgs.h"
#include "core/System/Scene/Menu/UICommonButtonLoadSceneBehaviour.h"
#include "runtime/events/EventHandler.h"

namespace Quorvel::Core::UIOnline
{

// A load-scene button of the online screens: with reloadScene it asks the master to load the room's
// game scene for everyone; otherwise it leaves the room (keeping an inactive place) and the device
// goes back to the lobby once it has left. A room lost otherwise is the disconnect notice's to tell.
class UIMultiplayerMenuButtonLoadGameSceneBehaviour : public UI::UICommonButtonLoadSceneBehaviour
{
public:
    UIMultiplayerMenuButtonLoadGameSceneBehaviour() { actionInputDelayTime = 1; }

    // Set in the scene.
    bool useObjectSceneName = false;
    bool reloadScene = false;

    void DoOnClick() override;
    void HandlePlayerLeftRoom(Runtime::EventSender _sender,
                              Online::Multiplayer::PhotonLeftRoomEventArgs& _args);

protected:
    void Awake() override;

private:
    // This button asked to leave the room.
    bool leaving = false;
    Runtime::EventHandler<Online::Multiplayer::PhotonLeftRoomEventArgs>* playerLeftRoomEventHandlerToken =
        nullptr;
};

} // namespace Quorvel::Core::UIOnline
