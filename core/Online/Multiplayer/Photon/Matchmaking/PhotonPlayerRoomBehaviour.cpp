/*
 * Turns the room service's membership callbacks into PhotonController events. Each callback writes
 * a log line first and then raises its event, so a change that comes while no controller exists is
 * still logged. The player count is read from the client at that moment and not kept here.
 */
#include "core/Online/Multiplayer/Photon/Matchmaking/PhotonPlayerRoomBehaviour.h"

#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "core/System/Logging/Logging.h"

namespace Quorvel::Core::Online::Multiplayer
{

using CoreSystem::Logging;

namespace
{

// Gives 0 both when no client is installed and when the client is in no room, so a listener cannot
// tell these two cases apart by the count.
std::int32_t PlayerCount()
{
    const auto* client = PhotonNetwork::Client();
    const auto* room = client == nullptr ? nullptr : client->CurrentRoom();
    return room == nullptr ? 0 : room->PlayerCount();
}

} // namespace

void PhotonPlayerRoomBehaviour::OnSingletonAwake()
{
    AttachToController(PhotonController::Instance());
}

void PhotonPlayerRoomBehaviour::OnPlayerEnteredRoom(const RoomService::Player& _player)
{
    Logging::Live()->Log("New Player connected to room. PlayerName: {0}", _player.nickName);
    if (auto* controller = PhotonController::Instance())
    {
        PhotonPlayerJoinedEventArgs args(PlayerCount(), _player);
        controller->PlayerJoinedRoom(this, args);
    }
}

void PhotonPlayerRoomBehaviour::OnPlayerLeftRoom(const RoomService::Player& _player)
{
    Logging::Live()->Log("Player left room. PlayerName: {0}", _player.nickName);
    if (auto* controller = PhotonController::Instance())
    {
        PhotonPlayerLeftEventArgs args(PlayerCount(), _player);
        controller->PlayerLeftRoom(this, args);
    }
}

void PhotonPlayerRoomBehaviour::OnLeftRoom()
{
    Logging::Live()->Log("Local Player left room.");
    if (auto* controller = PhotonController::Instance())
    {
        // A named local is needed although it holds no data, because the raise takes a non-const
        // reference.
        PhotonLeftRoomEventArgs args;
        controller->LeftRoom(this, args);
    }
}

} // namespace Quorvel::Core::Online::Multiplayer
