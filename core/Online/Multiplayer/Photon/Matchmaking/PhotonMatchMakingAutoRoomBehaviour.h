#pragma once

#include "core/Online/Multiplayer/Photon/Behaviours/PhotonBehaviourBaseSingleton.h"
#include "core/Online/Multiplayer/Photon/PhotonEventArgs.h"
#include "runtime/events/EventHandler.h"

#include <optional>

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

    // How long a master waits alone in its room before it looks again (seconds, plus up to as much
    // again at random). Two devices that found no room at the same instant made one each; the one
    // that looks again first takes the other's room (a random join takes the oldest), and the jitter
    // keeps both from leaving at once for ever.
    double aloneRetrySeconds = 3;

    void Init() override { JoinRandomRoom(); }
    void BehaviourUpdate() override;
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
    // When this device, alone in its open room, leaves it to look again; none while not alone.
    std::optional<double> leaveAloneRoomAt;
};

} // namespace Quorvel::Core::Online::Multiplayer
