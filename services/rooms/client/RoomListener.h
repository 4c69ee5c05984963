#pragma once

#include "services/rooms/client/Player.h"
#include "services/rooms/protocol/MessageType.h"
#include "services/rooms/protocol/ServerMessages.h"
#include "services/rooms/protocol/Types.h"

#include <string>

namespace Tessik::Rooms
{

// The room service's notifications. Every one is delivered on the thread that services the
// client: from Service() for what the server sent, and inside the call itself for what runs at
// once on the sender (a call to All, an instantiation). Arguments are reused: copy what you keep.
class RoomListener
{
public:
    virtual void OnConnected() {}
    virtual void OnConnectedToMaster() {} // also after leaving a room
    virtual void OnDisconnected(DisconnectCause) {}

    virtual void OnCreatedRoom() {} // followed by OnJoinedRoom
    virtual void OnCreateRoomFailed(ReturnCode, const std::string&) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(ReturnCode, const std::string&) {}
    virtual void OnJoinRandomFailed(ReturnCode, const std::string&) {}
    virtual void OnLeftRoom() {}
    // Refusals of in-room operations (not the master, unknown view, a cap reached).
    virtual void OnOperationFailed(MessageType, ReturnCode, const std::string&) {}

    virtual void OnPlayerEnteredRoom(const Player&) {}
    virtual void OnPlayerLeftRoom(const Player&) {} // isInactive tells whether the place is kept
    virtual void OnMasterClientSwitched(const Player&) {}
    virtual void OnRoomFlagsChanged() {}

    virtual void OnInstantiated(const Instantiated&) {}
    virtual void OnViewsDestroyed(std::int32_t /*owner, 0 for all*/) {}
    virtual void OnRemoteCall(const RemoteCallEvent&) {}

protected:
    ~RoomListener() = default;
};

} // namespace Tessik::Rooms
