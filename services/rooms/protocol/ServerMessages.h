#pragma once

#include "services/rooms/protocol/ByteReader.h"
#include "services/rooms/protocol/ByteWriter.h"
#include "services/rooms/protocol/MessageType.h"
#include "services/rooms/protocol/Types.h"

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Rooms
{

// Messages from the server. They own their texts: a client keeps what they describe.

struct Welcome
{
    static constexpr MessageType Type = MessageType::Welcome;
    std::uint16_t protocolVersion = 0;
    std::string region;
    std::uint32_t disconnectTimeoutMs = 0; // the time-out the server applies, after clamping

    void Write(ByteWriter& _writer) const;
    static Welcome Read(ByteReader& _reader);
};

// The server's last message on a connection it is about to close.
struct Closing
{
    static constexpr MessageType Type = MessageType::Closing;
    DisconnectCause cause = DisconnectCause::None;
    std::string message;

    void Write(ByteWriter& _writer) const;
    static Closing Read(ByteReader& _reader);
};

struct OperationFailed
{
    static constexpr MessageType Type = MessageType::OperationFailed;
    MessageType operation = MessageType::Hello;
    ReturnCode code = ReturnCode::Ok;
    std::string message;

    void Write(ByteWriter& _writer) const;
    static OperationFailed Read(ByteReader& _reader);
};

struct PlayerInfo
{
    std::int32_t actor = 0;
    std::string nickname;
    bool isInactive = false;

    void Write(ByteWriter& _writer) const;
    static PlayerInfo Read(ByteReader& _reader);
};

struct RoomJoined
{
    static constexpr MessageType Type = MessageType::RoomJoined;
    bool created = false;
    std::uint64_t rejoinToken = 0; // secret of this player's place, for RejoinRoom
    std::int32_t localActor = 0;
    std::uint16_t nextViewNumber = 1; // lets the client name its next instantiation at once
    std::string name;
    std::uint8_t maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    std::int32_t masterActor = 0;
    std::string scene;
    std::vector<PlayerInfo> players;

    void Write(ByteWriter& _writer) const;
    static RoomJoined Read(ByteReader& _reader);
};

struct PlayerEntered
{
    static constexpr MessageType Type = MessageType::PlayerEntered;
    PlayerInfo player;

    void Write(ByteWriter& _writer) const { player.Write(_writer); }
    static PlayerEntered Read(ByteReader& _reader) { return {PlayerInfo::Read(_reader)}; }
};

struct PlayerLeft
{
    static constexpr MessageType Type = MessageType::PlayerLeft;
    std::int32_t actor = 0;
    bool isInactive = false; // the place is kept for a rejoin

    void Write(ByteWriter& _writer) const;
    static PlayerLeft Read(ByteReader& _reader);
};

struct MasterSwitched
{
    static constexpr MessageType Type = MessageType::MasterSwitched;
    std::int32_t actor = 0;

    void Write(ByteWriter& _writer) const { _writer.I32(actor); }
    static MasterSwitched Read(ByteReader& _reader) { return {_reader.I32()}; }
};

struct RoomFlagsChanged
{
    static constexpr MessageType Type = MessageType::RoomFlagsChanged;
    bool isOpen = true;
    bool isVisible = true;

    void Write(ByteWriter& _writer) const;
    static RoomFlagsChanged Read(ByteReader& _reader);
};

struct SceneLoad
{
    static constexpr MessageType Type = MessageType::SceneLoad;
    std::string name;

    void Write(ByteWriter& _writer) const;
    static SceneLoad Read(ByteReader& _reader);
};

struct Instantiated
{
    static constexpr MessageType Type = MessageType::Instantiated;
    std::int32_t viewId = 0;
    std::int32_t owner = 0;
    std::string prefab;
    Vector3 position;
    Quaternion rotation;

    void Write(ByteWriter& _writer) const;
    static Instantiated Read(ByteReader& _reader);
};

struct ViewsDestroyed
{
    static constexpr MessageType Type = MessageType::ViewsDestroyed;
    std::int32_t owner = 0; // 0: every networked object of the room

    void Write(ByteWriter& _writer) const { _writer.I32(owner); }
    static ViewsDestroyed Read(ByteReader& _reader) { return {_reader.I32()}; }
};

struct RemoteCallEvent
{
    static constexpr MessageType Type = MessageType::RemoteCallEvent;
    std::int32_t sender = 0; // stamped by the server
    std::int32_t viewId = 0;
    std::string method;
    std::vector<Argument> arguments;

    void Write(ByteWriter& _writer) const;
    // The server relays a call's arguments as the sender encoded them, after checking them.
    static void WriteRelayed(ByteWriter& _writer, std::int32_t _sender, std::int32_t _viewId,
                             std::string_view _method, std::span<const std::uint8_t> _encodedArguments);
    // Reads into an existing event so that a client's per-call decoding reuses its storage.
    static void ReadInto(ByteReader& _reader, RemoteCallEvent& _out);
    static RemoteCallEvent Read(ByteReader& _reader)
    {
        RemoteCallEvent event;
        ReadInto(_reader, event);
        return event;
    }
};

struct LeftRoom
{
    static constexpr MessageType Type = MessageType::LeftRoom;

    void Write(ByteWriter&) const {}
    static LeftRoom Read(ByteReader&) { return {}; }
};

struct Pong
{
    static constexpr MessageType Type = MessageType::Pong;
    std::uint64_t stamp = 0;

    void Write(ByteWriter& _writer) const { _writer.U64(stamp); }
    static Pong Read(ByteReader& _reader) { return {_reader.U64()}; }
};

using ServerMessage =
    std::variant<Welcome, Closing, OperationFailed, RoomJoined, PlayerEntered, PlayerLeft, MasterSwitched,
                 RoomFlagsChanged, SceneLoad, Instantiated, ViewsDestroyed, RemoteCallEvent, LeftRoom, Pong>;

// Throws ProtocolError for an unknown type, a malformed body or trailing bytes.
ServerMessage DecodeServerMessage(std::span<const std::uint8_t> _payload);

} // namespace Rooms
