/*
 * Defines what a subscriber receives with each PhotonController event. Request classes carry the
 * parameters of the operation, and outcome classes carry what the service or the client reported.
 * Strings and players are held by value, so the arguments stay valid when the sender's own data
 * changes. A class without fields says only that something happened.
 */
#pragma once

#include "core/Online/Multiplayer/Photon/RoomService.h"
#include "core/System/Events/EventArgs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Quorvel::Core::Online::Multiplayer
{

// The arguments of the fourteen PhotonController events: plain event arguments, made new for each raise
// (the deferred queues copy them), their fields read-only and set by the constructor in this order.

class PhotonLoginEventArgs : public CoreSystem::EventArgs
{
};

class PhotonLoginResultEventArgs : public CoreSystem::EventArgs
{
public:
    enum class LoginResult : std::int32_t
    {
        Success = 0,
        Fail = 1,
    };

    // There is no default constructor, so a result cannot be raised without stating success or
    // failure.
    explicit PhotonLoginResultEventArgs(LoginResult _result) : result(_result) {}

    LoginResult Result() const { return result; }

private:
    LoginResult result;
};

class PhotonConnectedToMasterEventArgs : public CoreSystem::EventArgs
{
};

class PhotonJoinRoomEventArgs : public CoreSystem::EventArgs
{
public:
    // Taking the string by value and moving it costs one copy for a caller's named string and none
    // for a temporary.
    explicit PhotonJoinRoomEventArgs(std::string _roomName) : roomName(std::move(_roomName)) {}

    // The reference lives only as long as these arguments; copy the string to keep it longer.
    const std::string& RoomName() const { return roomName; }

private:
    std::string roomName;
};

class PhotonJoinRandomRoomEventArgs : public CoreSystem::EventArgs
{
};

class PhotonRoomJoinedEventArgs : public CoreSystem::EventArgs
{
};

class PhotonRoomJoinFailedEventArgs : public CoreSystem::EventArgs
{
public:
    PhotonRoomJoinFailedEventArgs(std::int16_t _returnCode, std::string _message)
        : returnCode(_returnCode), message(std::move(_message))
    {
    }

    std::int16_t ReturnCode() const { return returnCode; }
    const std::string& Message() const { return message; }

private:
    // Sixteen bits, signed: codes from -32768 to 32767 fit.
    std::int16_t returnCode;
    std::string message;
};

class PhotonCreateRoomEventArgs : public CoreSystem::EventArgs
{
public:
    // An optional without a value means that no name was given, which differs from one that holds
    // an empty string.
    PhotonCreateRoomEventArgs(std::optional<std::string> _roomName, std::uint8_t _maxPlayers)
        : roomName(std::move(_roomName)), maxPlayers(_maxPlayers)
    {
    }

    const std::optional<std::string>& RoomName() const { return roomName; }
    std::uint8_t MaxPlayers() const { return maxPlayers; }

private:
    std::optional<std::string> roomName;
    // Holds 0 to 255; a larger number wraps on conversion, so 256 would arrive as 0.
    std::uint8_t maxPlayers;
};

class PhotonRoomCreatedEventArgs : public CoreSystem::EventArgs
{
};

class PhotonJoinOrCreateRoomEventArgs : public CoreSystem::EventArgs
{
public:
    // Unlike the arguments for creating a room, these need a name, as it decides which room is
    // joined or created.
    PhotonJoinOrCreateRoomEventArgs(std::string _roomName, std::uint8_t _maxPlayers)
        : roomName(std::move(_roomName)), maxPlayers(_maxPlayers)
    {
    }

    const std::string& RoomName() const { return roomName; }
    std::uint8_t MaxPlayers() const { return maxPlayers; }

private:
    std::string roomName;
    std::uint8_t maxPlayers;
};

class PhotonPlayerJoinedEventArgs : public CoreSystem::EventArgs
{
public:
    // The count is a snapshot handed in by the sender and does not follow later changes.
    // PhotonPlayerRoomBehaviour passes 0 when the client has no current room.
    PhotonPlayerJoinedEventArgs(std::int32_t _playerCount, RoomService::Player _player)
        : playerCount(_playerCount), player(std::move(_player))
    {
    }

    std::int32_t PlayerCount() const { return playerCount; }
    const RoomService::Player& Player() const { return player; }

private:
    std::int32_t playerCount;
    RoomService::Player player;
};

// Has the same fields as the joined arguments but is a type of its own, so a callback for one
// event cannot be subscribed to the other by mistake.
class PhotonPlayerLeftEventArgs : public CoreSystem::EventArgs
{
public:
    PhotonPlayerLeftEventArgs(std::int32_t _playerCount, RoomService::Player _player)
        : playerCount(_playerCount), player(std::move(_player))
    {
    }

    std::int32_t PlayerCount() const { return playerCount; }
    const RoomService::Player& Player() const { return player; }

private:
    std::int32_t playerCount;
    RoomService::Player player;
};

class PhotonLoadLevelEventArgs : public CoreSystem::EventArgs
{
public:
    // Being explicit, it keeps a bare string from turning into load-level arguments unnoticed.
    explicit PhotonLoadLevelEventArgs(std::string _levelName) : levelName(std::move(_levelName)) {}

    const std::string& LevelName() const { return levelName; }

private:
    std::string levelName;
};

class PhotonLeftRoomEventArgs : public CoreSystem::EventArgs
{
};

} // namespace Quorvel::Core::Online::Multiplayer
