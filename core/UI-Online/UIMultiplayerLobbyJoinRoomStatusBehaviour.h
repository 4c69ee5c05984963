#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Engine/Common/MVCBase/UIController.h"
#include "core/Online/Multiplayer/Photon/PhotonEventArgs.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/TextLabel.h"

namespace Quorvel::Core::UIOnline
{

// The lobby's room status: "Joining Lobby..." while a room is sought, "Lobby Joined" with the room's
// name once in one.
class UIMultiplayerLobbyJoinRoomStatusBehaviour : public Engine::BehaviourBase
{
public:
    // Set in the scene.
    Runtime::Ref<Engine::UIController> uiController;
    Runtime::Ref<Runtime::TextLabel> lobbyNameText;
    Runtime::Ref<Runtime::TextLabel> lobbyStatusText;
    Runtime::Ref<Runtime::TextLabel> opponentStatusText;

    void Init() override {}
    void JoinRoom();
    void RoomJoined();

protected:
    void Awake() override;
    void Start() override;

private:
    Runtime::EventHandler<Online::Multiplayer::PhotonJoinRandomRoomEventArgs>*
        joinRandomRoomEventHandlerToken = nullptr;
    Runtime::EventHandler<Online::Multiplayer::PhotonJoinOrCreateRoomEventArgs>*
        joinOrCreateRoomEventHandlerToken = nullptr;
    Runtime::EventHandler<Online::Multiplayer::PhotonRoomJoinedEventArgs>* roomJoinedEventHandlerToken =
        nullptr;
};

} // namespace Quorvel::Core::UIOnline
