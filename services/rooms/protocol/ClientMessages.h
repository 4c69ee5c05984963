#pragma once

#include "services/rooms/protocol/ByteReader.h"
#include "services/rooms/protocol/ByteWriter.h"
#include "services/rooms/protocol/MessageType.h"
#include "services/rooms/protocol/Types.h"

#include <span>
#include <string_view>
#include <variant>

namespace Rooms
{

// Requests from a client. Their texts are views: into the caller's strings while a client encodes,
// into the frame while the server decodes, so a request is handled before its frame is released.

struct RoomOptions
{
    std::uint8_t maxPlayers = 0; // 0: the server's maximum
    bool isOpen = true;
    bool isVisible = true;
    std::uint32_t playerTtlMs = 0;    // how long a player's place stays after it goes inactive
    std::uint32_t emptyRoomTtlMs = 0; // how long a room with no active player stays

    void Write(ByteWriter& _writer) const;
    static RoomOptions Read(ByteReader& _reader);
};

struct Hello
{
    static constexpr MessageType Type = MessageType::Hello;
    std::uint16_t protocolVersion = 0;
    std::string_view appId;
    std::string_view gameVersion;
    std::string_view nickname;
    std::uint32_t disconnectTimeoutMs = 0;

    void Write(ByteWriter& _writer) const;
    static Hello Read(ByteReader& _reader);
};

struct CreateRoom
{
    static constexpr MessageType Type = MessageType::CreateRoom;
    std::string_view name; // empty: the server chooses one
    RoomOptions options;

    void Write(ByteWriter& _writer) const;
    static CreateRoom Read(ByteReader& _reader);
};

struct JoinRoom
{
    static constexpr MessageType Type = MessageType::JoinRoom;
    std::string_view name;

    void Write(ByteWriter& _writer) const;
    static JoinRoom Read(ByteReader& _reader);
};

struct JoinRandomRoom
{
    static constexpr MessageType Type = MessageType::JoinRandomRoom;

    void Write(ByteWriter&) const {}
    static JoinRandomRoom Read(ByteReader&) { return {}; }
};

struct JoinOrCreateRoom
{
    static constexpr MessageType Type = MessageType::JoinOrCreateRoom;
    std::string_view name;
    RoomOptions options;

    void Write(ByteWriter& _writer) const;
    static JoinOrCreateRoom Read(ByteReader& _reader);
};

struct RejoinRoom
{
    static constexpr MessageType Type = MessageType::RejoinRoom;
    std::string_view name;
    std::uint64_t rejoinToken = 0;

    void Write(ByteWriter& _writer) const;
    static RejoinRoom Read(ByteReader& _reader);
};

struct LeaveRoom
{
    static constexpr MessageType Type = MessageType::LeaveRoom;
    bool becomeInactive = false;

    void Write(ByteWriter& _writer) const { _writer.Bool(becomeInactive); }
    static LeaveRoom Read(ByteReader& _reader) { return {_reader.Bool()}; }
};

struct SetRoomFlags
{
    static constexpr MessageType Type = MessageType::SetRoomFlags;
    bool isOpen = true;
    bool isVisible = true;

    void Write(ByteWriter& _writer) const;
    static SetRoomFlags Read(ByteReader& _reader);
};

struct LoadScene
{
    static constexpr MessageType Type = MessageType::LoadScene;
    std::string_view name;

    void Write(ByteWriter& _writer) const;
    static LoadScene Read(ByteReader& _reader);
};

struct Instantiate
{
    static constexpr MessageType Type = MessageType::Instantiate;
    std::string_view prefab;
    Vector3 position;
    Quaternion rotation;

    void Write(ByteWriter& _writer) const;
    static Instantiate Read(ByteReader& _reader);
};

struct DestroyAll
{
    static constexpr MessageType Type = MessageType::DestroyAll;

    void Write(ByteWriter&) const {}
    static DestroyAll Read(ByteReader&) { return {}; }
};

struct RemoteCall
{
    static constexpr MessageType Type = MessageType::RemoteCall;
    RpcTarget target = RpcTarget::All;
    std::int32_t viewId = 0;
    std::string_view method;
    std::span<const Argument> arguments;            // what a client writes
    std::span<const std::uint8_t> encodedArguments; // what the server reads and relays unchanged

    void Write(ByteWriter& _writer) const;
    static RemoteCall Read(ByteReader& _reader);
};

struct Ping
{
    static constexpr MessageType Type = MessageType::Ping;
    std::uint64_t stamp = 0;

    void Write(ByteWriter& _writer) const { _writer.U64(stamp); }
    static Ping Read(ByteReader& _reader) { return {_reader.U64()}; }
};

using ClientMessage =
    std::variant<Hello, CreateRoom, JoinRoom, JoinRandomRoom, JoinOrCreateRoom, RejoinRoom, LeaveRoom,
                 SetRoomFlags, LoadScene, Instantiate, DestroyAll, RemoteCall, Ping>;

// Throws ProtocolError for an unknown type, a malformed body or trailing bytes.
ClientMessage DecodeClientMessage(std::span<const std::uint8_t> _payload);

// Appends one whole frame, or nothing: a field above its cap throws ProtocolError and leaves the
// writer as it was.
template <typename Message> void EncodeFrame(ByteWriter& _writer, const Message& _message)
{
    _writer.BeginFrame(static_cast<std::uint8_t>(Message::Type));
    try
    {
        _message.Write(_writer);
    }
    catch (...)
    {
        _writer.AbandonFrame();
        throw;
    }
    _writer.EndFrame();
}

} // namespace Rooms
