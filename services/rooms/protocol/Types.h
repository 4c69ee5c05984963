#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Tessik::Rooms
{

struct Vector3
{
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

struct Quaternion
{
    float x = 0, y = 0, z = 0, w = 1;
    friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

// One argument of a remote call. The alternatives' order is the wire tag minus one.
using Argument = std::variant<std::uint8_t, std::int16_t, std::int32_t, float, Vector3, std::string>;

// Where a remote call goes. "All" variants run at once on the sender; "ViaServer" ones come back
// to the sender from the server, so every client runs them in the server's order.
enum class RpcTarget : std::uint8_t
{
    All = 0,
    Others = 1,
    MasterClient = 2,
    AllBuffered = 3,
    OthersBuffered = 4,
    AllViaServer = 5,
    AllBufferedViaServer = 6,
};

inline constexpr bool IsBuffered(RpcTarget _target)
{
    return _target == RpcTarget::AllBuffered || _target == RpcTarget::OthersBuffered ||
           _target == RpcTarget::AllBufferedViaServer;
}

inline constexpr bool RunsAtOnceOnSender(RpcTarget _target)
{
    return _target == RpcTarget::All || _target == RpcTarget::AllBuffered;
}

// Failure codes of room operations (16-bit on the wire, shown to players as numbers).
enum class ReturnCode : std::int16_t
{
    Ok = 0,
    GameDoesNotExist = 1,
    GameFull = 2,
    GameClosed = 3,
    NoRandomMatchFound = 4,
    GameIdAlreadyExists = 5,
    NotInRoom = 6,
    AlreadyInRoom = 7,
    NotMasterClient = 8,
    InvalidArgument = 9,
    RejoinNotFound = 10,
    InvalidView = 11,
    LimitReached = 12,
    JoinTokenNotFound = 13,
    DirectoryUnavailable = 14,
};

std::string_view ToString(ReturnCode _code);

// Why a connection ended; the server sends its own reason before it closes a connection.
enum class DisconnectCause : std::uint8_t
{
    None = 0,
    DisconnectByClient = 1,
    ExceptionOnConnect = 2,
    ConnectionLost = 3,
    ClientTimeout = 4,
    ServerTimeout = 5,
    InvalidAuthentication = 6,
    ProtocolVersionMismatch = 7,
    ProtocolViolation = 8,
    FrameTooLarge = 9,
    RateLimited = 10,
    ReplacedByRejoin = 11,
    SlowConsumer = 12,
    ServerShutdown = 13,
};

std::string_view ToString(DisconnectCause _cause);

} // namespace Tessik::Rooms
