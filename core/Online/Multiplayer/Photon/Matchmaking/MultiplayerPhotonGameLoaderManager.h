#pragma once

#include "core/Online/Multiplayer/Photon/Behaviours/PhotonBehaviourBase.h"
#include "core/Online/Multiplayer/Photon/PhotonEventArgs.h"
#include "runtime/events/EventHandler.h"

namespace Quorvel::Core::Online::Multiplayer
{

// In the scene that leads into a game: sends a device without a connection or without an opponent
// back to the lobby, and on the master loads the room's game scene for everyone.
class MultiplayerPhotonGameLoaderManager : public PhotonBehaviourBase
{
public:
    void Init() override {}
    void HandlePlayerLeftRoom(Runtime::EventSender _sender, PhotonLeftRoomEventArgs& _args);

protected:
    void Awake() override;
    void Start() override;

private:
    Runtime::EventHandler<PhotonLeftRoomEventArgs>* playerLeftRoomEventHandlerToken = nullptr;
};

} // namespace Quorvel::Core::Online::Multiplayer
