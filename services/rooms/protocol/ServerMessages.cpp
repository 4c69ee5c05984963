/*
 * Encodes and decodes the bodies of the messages a server sends to its clients. Each Write puts
 * the fields out in a fixed order and its Read, or ReadInto, takes them back in that same order
 * with the same length caps; nothing on the wire names a field, so both sides must change
 * together. Most functions here handle the body alone, while WriteRelayed also opens and closes
 * the frame. DecodeServerMessage is the receiving entry point, turning one payload into a
 * ServerMessage.
 */
#include "services/rooms/protocol/ServerMessages.h"

#include "services/rooms/protocol/DecodeVariant.h"
#include "services/rooms/protocol/Limits.h"

namespace Rooms
{

namespace
{

// Shared by writer and reader of the free-text reasons in Closing and OperationFailed; raising it
// on one side only would let a sender produce text the other side's cap does not cover.
constexpr std::size_t MaxMessageText = 256;

} // namespace

void Welcome::Write(ByteWriter& _writer) const
{
    _writer.U16(protocolVersion);
    _writer.String(region, Limits::MaxNameLength);
    _writer.U32(disconnectTimeoutMs);
}

Welcome Welcome::Read(ByteReader& _reader)
{
    Welcome message;
    // The version is only carried over here; comparing it with Limits::ProtocolVersion is left to
    // the caller.
    message.protocolVersion = _reader.U16();
    message.region = _reader.String(Limits::MaxNameLength);
    message.disconnectTimeoutMs = _reader.U32();
    return message;
}

void Closing::Write(ByteWriter& _writer) const
{
    _writer.U8(static_cast<std::uint8_t>(cause));
    _writer.String(message, MaxMessageText);
}

Closing Closing::Read(ByteReader& _reader)
{
    Closing closing;
    const std::uint8_t cause = _reader.U8();
    // The causes run without gaps from 0 to ServerShutdown, 13, so one comparison covers them: 13
    // passes, 14 throws. A cause added after ServerShutdown needs this bound moved.
    if (cause > static_cast<std::uint8_t>(DisconnectCause::ServerShutdown))
    {
        throw ProtocolError("unknown disconnect cause");
    }
    closing.cause = static_cast<DisconnectCause>(cause);
    closing.message = _reader.String(MaxMessageText);
    return closing;
}

void OperationFailed::Write(ByteWriter& _writer) const
{
    _writer.U8(static_cast<std::uint8_t>(operation));
    _writer.I16(static_cast<std::int16_t>(code));
    _writer.String(message, MaxMessageText);
}

OperationFailed OperationFailed::Read(ByteReader& _reader)
{
    OperationFailed failed;
    // Unlike the cause in Closing, neither number is checked against its enum, so both may hold a
    // value without an enumerator.
    failed.operation = static_cast<MessageType>(_reader.U8());
    failed.code = static_cast<ReturnCode>(_reader.I16());
    failed.message = _reader.String(MaxMessageText);
    return failed;
}

// Has no message type of its own: it is the part that RoomJoined repeats per player and
// PlayerEntered carries once.
void PlayerInfo::Write(ByteWriter& _writer) const
{
    _writer.I32(actor);
    _writer.String(nickname, Limits::MaxNicknameLength);
    _writer.Bool(isInactive);
}

PlayerInfo PlayerInfo::Read(ByteReader& _reader)
{
    PlayerInfo player;
    player.actor = _reader.I32();
    player.nickname = _reader.String(Limits::MaxNicknameLength);
    player.isInactive = _reader.Bool();
    return player;
}

void RoomJoined::Write(ByteWriter& _writer) const
{
    _writer.Bool(created);
    _writer.U64(rejoinToken);
    _writer.I32(localActor);
    _writer.U16(nextViewNumber);
    _writer.String(name, Limits::MaxNameLength);
    _writer.U8(maxPlayers);
    _writer.Bool(isOpen);
    _writer.Bool(isVisible);
    _writer.I32(masterActor);
    _writer.String(scene, Limits::MaxNameLength);
    // The count goes out as one byte and Read refuses more than 16, so the list must stay within
    // MaxPlayersPerRoom.
    _writer.U8(static_cast<std::uint8_t>(players.size()));
    for (const PlayerInfo& player : players)
    {
        player.Write(_writer);
    }
}

RoomJoined RoomJoined::Read(ByteReader& _reader)
{
    RoomJoined message;
    message.created = _reader.Bool();
    message.rejoinToken = _reader.U64();
    message.localActor = _reader.I32();
    message.nextViewNumber = _reader.U16();
    message.name = _reader.String(Limits::MaxNameLength);
    message.maxPlayers = _reader.U8();
    message.isOpen = _reader.Bool();
    message.isVisible = _reader.Bool();
    message.masterActor = _reader.I32();
    message.scene = _reader.String(Limits::MaxNameLength);
    const std::uint8_t count = _reader.U8();
    // Checked before reserving, so an announced count of 17 throws before any entry is allocated
    // or read.
    if (count > Limits::MaxPlayersPerRoom)
    {
        throw ProtocolError("more players than a room holds");
    }
    message.players.reserve(count);
    for (std::uint8_t i = 0; i < count; ++i)
    {
        message.players.push_back(PlayerInfo::Read(_reader));
    }
    return message;
}

void PlayerLeft::Write(ByteWriter& _writer) const
{
    _writer.I32(actor);
    _writer.Bool(isInactive);
}

PlayerLeft PlayerLeft::Read(ByteReader& _reader)
{
    PlayerLeft message;
    message.actor = _reader.I32();
    message.isInactive = _reader.Bool();
    return message;
}

void RoomFlagsChanged::Write(ByteWriter& _writer) const
{
    // Both flags have the same wire form, so swapping them on one side would still decode, with
    // the meanings exchanged.
    _writer.Bool(isOpen);
    _writer.Bool(isVisible);
}

RoomFlagsChanged RoomFlagsChanged::Read(ByteReader& _reader)
{
    RoomFlagsChanged message;
    message.isOpen = _reader.Bool();
    message.isVisible = _reader.Bool();
    return message;
}

void SceneLoad::Write(ByteWriter& _writer) const
{
    _writer.String(name, Limits::MaxNameLength);
}

SceneLoad SceneLoad::Read(ByteReader& _reader)
{
    return {std::string(_reader.String(Limits::MaxNameLength))};
}

void Instantiated::Write(ByteWriter& _writer) const
{
    _writer.I32(viewId);
    _writer.I32(owner);
    _writer.String(prefab, Limits::MaxNameLength);
    _writer.Vec3(position);
    _writer.Quat(rotation);
}

Instantiated Instantiated::Read(ByteReader& _reader)
{
    Instantiated message;
    message.viewId = _reader.I32();
    message.owner = _reader.I32();
    message.prefab = _reader.String(Limits::MaxNameLength);
    message.position = _reader.Vec3();
    message.rotation = _reader.Quat();
    return message;
}

void RemoteCallEvent::Write(ByteWriter& _writer) const
{
    _writer.I32(sender);
    _writer.I32(viewId);
    _writer.String(method, Limits::MaxNameLength);
    _writer.Arguments(arguments);
}

// Builds the whole frame, so it must not be called inside an open one. The fields follow the order
// of Write, which lets ReadInto decode either form; _encodedArguments must therefore be exactly
// what Arguments would have written.
void RemoteCallEvent::WriteRelayed(ByteWriter& _writer, std::int32_t _sender, std::int32_t _viewId,
                                   std::string_view _method, std::span<const std::uint8_t> _encodedArguments)
{
    _writer.BeginFrame(static_cast<std::uint8_t>(Type));
    _writer.I32(_sender);
    _writer.I32(_viewId);
    _writer.String(_method, Limits::MaxNameLength);
    _writer.Raw(_encodedArguments);
    _writer.EndFrame();
}

// Replaces every field of _out, and assign can keep the string's capacity. If a read throws part
// way, the fields already read stay replaced.
void RemoteCallEvent::ReadInto(ByteReader& _reader, RemoteCallEvent& _out)
{
    _out.sender = _reader.I32();
    _out.viewId = _reader.I32();
    _out.method.assign(_reader.String(Limits::MaxNameLength));
    _reader.Arguments(_out.arguments);
}

ServerMessage DecodeServerMessage(std::span<const std::uint8_t> _payload)
{
    return DecodeVariant<ServerMessage>(_payload);
}

} // namespace Rooms
