#pragma once

#include <cstdint>

namespace Tessik::Rooms
{

// The first payload byte of every frame. Client requests are below 64, server messages from 64.
enum class MessageType : std::uint8_t
{
    Hello = 1,
    CreateRoom = 2,
    JoinRoom = 3,
    JoinRandomRoom = 4,
    JoinOrCreateRoom = 5,
    RejoinRoom = 6,
    LeaveRoom = 7,
    SetRoomFlags = 8,
    LoadScene = 9,
    Instantiate = 10,
    DestroyAll = 11,
    RemoteCall = 12,
    Ping = 13,
    JoinWithToken = 14,

    Welcome = 64,
    Closing = 65,
    OperationFailed = 66,
    RoomJoined = 67,
    PlayerEntered = 68,
    PlayerLeft = 69,
    MasterSwitched = 70,
    RoomFlagsChanged = 71,
    SceneLoad = 72,
    Instantiated = 73,
    ViewsDestroyed = 74,
    RemoteCallEvent = 75,
    LeftRoom = 76,
    Pong = 77,
    Redirect = 78,
};

} // namespace Tessik::Rooms
