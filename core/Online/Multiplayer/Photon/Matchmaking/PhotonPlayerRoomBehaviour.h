#pragma once

#include "core/Online/Multiplayer/Photon/Behaviours/PhotonBehaviourBaseSingleton.h"

namespace Quorvel::Core::Online::Multiplayer
{

// Reports players entering and leaving the room, and this device leaving it, at PhotonController.
class PhotonPlayerRoomBehaviour : public PhotonBehaviourBaseSingleton<PhotonPlayerRoomBehaviour>
{
public:
    void Init() override {}

    void OnPlayerEnteredRoom(const RoomService::Player& _player) override;
    void OnPlayerLeftRoom(const RoomService::Player& _player) override;
    void OnLeftRoom() override;

protected:
    void OnSingletonAwake() override;
};

} // namespace Quorvel::Core::Online::Multiplayer
