#pragma once

#include "core/Online/Multiplayer/Photon/Behaviours/PhotonBehaviourBaseSingleton.h"
#include "core/Online/Multiplayer/Photon/PhotonEventArgs.h"
#include "runtime/events/EventHandler.h"

namespace Quorvel::Core::Online::Multiplayer
{

// Automatic matchmaking: joins any open room, creates one when none is found, and on the master
// starts the game (a scene drawn from the play list) once the room holds MinPlayerToStart players.
class PhotonMatchMakingAutoRoomBehaviour
    : public PhotonBehaviourBaseSingleton<PhotonMatchMakingAutoRoomBehaviour>
{
public:
    // Close and hide the room when the game starts.
    bool closeRoomOnGameStart = true;

    void Init() override { JoinRandomRoom(); }
    void JoinRandomRoom();
    void CreateRandomRoom();

protected:
    void OnSingletonAwake() override;
    void OnDestroy() override;

private:
    void HandleConnectedToMaster(Runtime::EventSender _sender, PhotonConnectedToMasterEventArgs& _args);
    void HandleRoomJoinFailed(Runtime::EventSender _sender, PhotonRoomJoinFailedEventArgs& _args);
    void HandlePlayerJoinedRoom(Runtime::EventSender _sender, PhotonPlayerJoinedEventArgs& _args);

    Runtime::EventHandler<PhotonConnectedToMasterEventArgs>* connectedToMasterEventHandlerToken = nullptr;
    Runtime::EventHandler<PhotonRoomJoinFailedEventArgs>* joinRoomJoinFailedEventHandlerToken = nullptr;
    Runtime::EventHandler<PhotonPlayerJoinedEventArgs>* playerJoinedRoomEventHandlerToken = nullptr;
};

} // namespace Quorvel::Core::Online::Multiplayer
