#pragma once

#include "core/Online/Multiplayer/Photon/Behaviours/PhotonBehaviourBaseSingleton.h"
#include "core/Online/Multiplayer/Photon/PhotonEventArgs.h"
#include "runtime/events/EventHandler.h"

namespace Quorvel::Core::Online::Multiplayer
{

// Connects to the room service on LoginEvent and reports how the connection went.
class PhotonLoginBehaviour : public PhotonBehaviourBaseSingleton<PhotonLoginBehaviour>
{
public:
    void Init() override {}
    void HandleLogin(Runtime::EventSender _sender, PhotonLoginEventArgs& _args);
    // Nothing when already connected; otherwise connects and sets the application's game version.
    void Login();

    void OnConnected() override;
    void OnConnectedToMaster() override;
    void OnDisconnected(RoomService::DisconnectCause _cause) override;

protected:
    void OnSingletonAwake() override;

private:
    Runtime::EventHandler<PhotonLoginEventArgs>* photonLoginEventHandlerToken = nullptr;
};

} // namespace Quorvel::Core::Online::Multiplayer
