#pragma once

#include "services/rooms/protocol/ByteReader.h"
#include "services/rooms/protocol/ByteWriter.h"
#include "services/rooms/protocol/Limits.h"
#include "services/rooms/protocol/MessageType.h"
#include "services/rooms/protocol/Types.h"

#include <span>
#include <string_view>
#include <variant>

namespace Tessik::Rooms
{

// Requests from a client. Their texts are views: into the caller's strings while a client encodes,
// into the frame while the server decodes, so a request is handled before its frame is released.
//
// Each message lists its fields once, in wire order, in Fields(message, io): with a ByteWriter
// as io the list writes the message, with a ByteReader it reads it.

struct RoomOptions
{
    std::uint8_t maxPlayers = 0; // 0: the server's maximum
    bool isOpen = true;
    bool isVisible = true;
    std::uint32_t playerTtlMs = 0;    // how long a player's place stays after it goes inactive
    std::uint32_t emptyRoomTtlMs = 0; // how long a room with no active player stays

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.maxPlayers);
        _io(_self.isOpen);
        _io(_self.isVisible);
        _io(_self.playerTtlMs);
        _io(_self.emptyRoomTtlMs);
    }
};

struct Hello
{
    static constexpr MessageType Type = MessageType::Hello;
    std::uint16_t protocolVersion = 0;
    std::string_view appId;
    std::string_view gameVersion;
    std::string_view nickname;
    std::uint32_t disconnectTimeoutMs = 0;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.protocolVersion);
        _io(_self.appId, Limits::MaxNameLength);
        _io(_self.gameVersion, Limits::MaxNameLength);
        _io(_self.nickname, Limits::MaxNicknameLength);
        _io(_self.disconnectTimeoutMs);
    }
};

struct CreateRoom
{
    static constexpr MessageType Type = MessageType::CreateRoom;
    std::string_view name; // empty: the server chooses one
    RoomOptions options;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.name, Limits::MaxNameLength);
        RoomOptions::Fields(_self.options, _io);
    }
};

struct JoinRoom
{
    static constexpr MessageType Type = MessageType::JoinRoom;
    std::string_view name;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.name, Limits::MaxNameLength);
    }
};

struct JoinRandomRoom
{
    static constexpr MessageType Type = MessageType::JoinRandomRoom;

    template <typename Self, typename Io> static void Fields(Self&, Io&) {}
};

struct JoinOrCreateRoom
{
    static constexpr MessageType Type = MessageType::JoinOrCreateRoom;
    std::string_view name;
    RoomOptions options;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.name, Limits::MaxNameLength);
        RoomOptions::Fields(_self.options, _io);
    }
};

struct RejoinRoom
{
    static constexpr MessageType Type = MessageType::RejoinRoom;
    std::string_view name;
    std::uint64_t rejoinToken = 0;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.name, Limits::MaxNameLength);
        _io(_self.rejoinToken);
    }
};

struct LeaveRoom
{
    static constexpr MessageType Type = MessageType::LeaveRoom;
    bool becomeInactive = false;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.becomeInactive);
    }
};

struct SetRoomFlags
{
    static constexpr MessageType Type = MessageType::SetRoomFlags;
    bool isOpen = true;
    bool isVisible = true;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.isOpen);
        _io(_self.isVisible);
    }
};

struct LoadScene
{
    static constexpr MessageType Type = MessageType::LoadScene;
    std::string_view name;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.name, Limits::MaxNameLength);
    }
};

struct Instantiate
{
    static constexpr MessageType Type = MessageType::Instantiate;
    std::string_view prefab;
    Vector3 position;
    Quaternion rotation;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.prefab, Limits::MaxNameLength);
        _io(_self.position);
        _io(_self.rotation);
    }
};

struct DestroyAll
{
    static constexpr MessageType Type = MessageType::DestroyAll;

    template <typename Self, typename Io> static void Fields(Self&, Io&) {}
};

struct RemoteCall
{
    static constexpr MessageType Type = MessageType::RemoteCall;
    RpcTarget target = RpcTarget::All;
    std::int32_t viewId = 0;
    std::string_view method;
    std::span<const Argument> arguments;            // what a client writes
    std::span<const std::uint8_t> encodedArguments; // what the server reads and relays unchanged

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.target, RpcTarget::AllBufferedViaServer);
        _io(_self.viewId);
        _io(_self.method, Limits::MaxNameLength);
        if constexpr (Io::Writes)
            _io(_self.arguments);
        else
            _io(_self.encodedArguments);
    }
};

struct Ping
{
    static constexpr MessageType Type = MessageType::Ping;
    std::uint64_t stamp = 0;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io) { _io(_self.stamp); }
};

// Enters the room another node sent this client to, with the token of its Redirect.
struct JoinWithToken
{
    static constexpr MessageType Type = MessageType::JoinWithToken;
    std::uint64_t token = 0;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io) { _io(_self.token); }
};

using ClientMessage =
    std::variant<Hello, CreateRoom, JoinRoom, JoinRandomRoom, JoinOrCreateRoom, RejoinRoom, LeaveRoom,
                 SetRoomFlags, LoadScene, Instantiate, DestroyAll, RemoteCall, Ping, JoinWithToken>;

// Throws ProtocolError for an unknown type, a malformed body or trailing bytes.
ClientMessage DecodeClientMessage(std::span<const std::uint8_t> _payload);

// Appends one whole frame, or nothing: a field above its cap throws ProtocolError and leaves the
// writer as it was.
template <typename Message> void EncodeFrame(ByteWriter& _writer, const Message& _message)
{
    _writer.BeginFrame(static_cast<std::uint8_t>(Message::Type));
    try
    {
        Message::Fields(_message, _writer);
    }
    catch (...)
    {
        _writer.AbandonFrame();
        throw;
    }
    _writer.EndFrame();
}

} // namespace Tessik::Rooms
