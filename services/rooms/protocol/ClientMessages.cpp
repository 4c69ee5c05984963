/*
 * Lays out the body of each client request as a Write and a Read that mirror each other.
 * EncodeFrame calls Write inside a frame, and DecodeClientMessage picks the Read that fits the
 * type byte. Nothing on the wire names a field, so both halves of a pair must agree on order,
 * width and cap. Texts that were read are views, so the payload must outlive the decoded message.
 */
#include "services/rooms/protocol/ClientMessages.h"

#include "services/rooms/protocol/DecodeVariant.h"
#include "services/rooms/protocol/Limits.h"

namespace Rooms
{

// Always 11 bytes: three of one byte and two of four. It has no type byte of its own, being
// embedded after the name in CreateRoom and JoinOrCreateRoom, so a change here alters both.
void RoomOptions::Write(ByteWriter& _writer) const
{
    _writer.U8(maxPlayers);
    _writer.Bool(isOpen);
    _writer.Bool(isVisible);
    _writer.U32(playerTtlMs);
    _writer.U32(emptyRoomTtlMs);
}

RoomOptions RoomOptions::Read(ByteReader& _reader)
{
    RoomOptions options;
    options.maxPlayers = _reader.U8();
    options.isOpen = _reader.Bool();
    options.isVisible = _reader.Bool();
    options.playerTtlMs = _reader.U32();
    options.emptyRoomTtlMs = _reader.U32();
    return options;
}

void Hello::Write(ByteWriter& _writer) const
{
    _writer.U16(protocolVersion);
    _writer.String(appId, Limits::MaxNameLength);
    _writer.String(gameVersion, Limits::MaxNameLength);
    _writer.String(nickname, Limits::MaxNicknameLength);
    _writer.U32(disconnectTimeoutMs);
}

Hello Hello::Read(ByteReader& _reader)
{
    Hello hello;
    // Any version is accepted at this point; judging it is left to whoever handles the message.
    hello.protocolVersion = _reader.U16();
    hello.appId = _reader.String(Limits::MaxNameLength);
    hello.gameVersion = _reader.String(Limits::MaxNameLength);
    hello.nickname = _reader.String(Limits::MaxNicknameLength);
    hello.disconnectTimeoutMs = _reader.U32();
    return hello;
}

void CreateRoom::Write(ByteWriter& _writer) const
{
    // An empty name still takes its two length bytes, which makes the smallest body 2 + 11 = 13
    // bytes.
    _writer.String(name, Limits::MaxNameLength);
    options.Write(_writer);
}

CreateRoom CreateRoom::Read(ByteReader& _reader)
{
    CreateRoom message;
    message.name = _reader.String(Limits::MaxNameLength);
    message.options = RoomOptions::Read(_reader);
    return message;
}

void JoinRoom::Write(ByteWriter& _writer) const
{
    _writer.String(name, Limits::MaxNameLength);
}

JoinRoom JoinRoom::Read(ByteReader& _reader)
{
    return {_reader.String(Limits::MaxNameLength)};
}

void JoinOrCreateRoom::Write(ByteWriter& _writer) const
{
    // The same body as CreateRoom; only the type byte tells the two apart.
    _writer.String(name, Limits::MaxNameLength);
    options.Write(_writer);
}

JoinOrCreateRoom JoinOrCreateRoom::Read(ByteReader& _reader)
{
    JoinOrCreateRoom message;
    message.name = _reader.String(Limits::MaxNameLength);
    message.options = RoomOptions::Read(_reader);
    return message;
}

void RejoinRoom::Write(ByteWriter& _writer) const
{
    _writer.String(name, Limits::MaxNameLength);
    _writer.U64(rejoinToken);
}

RejoinRoom RejoinRoom::Read(ByteReader& _reader)
{
    RejoinRoom message;
    message.name = _reader.String(Limits::MaxNameLength);
    message.rejoinToken = _reader.U64();
    return message;
}

void SetRoomFlags::Write(ByteWriter& _writer) const
{
    // Both flags travel every time, so a sender changing one must also fill in the current value
    // of the other, or its default of true is sent.
    _writer.Bool(isOpen);
    _writer.Bool(isVisible);
}

SetRoomFlags SetRoomFlags::Read(ByteReader& _reader)
{
    SetRoomFlags message;
    message.isOpen = _reader.Bool();
    message.isVisible = _reader.Bool();
    return message;
}

void LoadScene::Write(ByteWriter& _writer) const
{
    _writer.String(name, Limits::MaxNameLength);
}

LoadScene LoadScene::Read(ByteReader& _reader)
{
    return {_reader.String(Limits::MaxNameLength)};
}

void Instantiate::Write(ByteWriter& _writer) const
{
    // The prefab name is followed by 28 bytes, seven floats of four. On reading, F32 refuses the
    // message if one of them is not finite.
    _writer.String(prefab, Limits::MaxNameLength);
    _writer.Vec3(position);
    _writer.Quat(rotation);
}

Instantiate Instantiate::Read(ByteReader& _reader)
{
    Instantiate message;
    message.prefab = _reader.String(Limits::MaxNameLength);
    message.position = _reader.Vec3();
    message.rotation = _reader.Quat();
    return message;
}

void RemoteCall::Write(ByteWriter& _writer) const
{
    _writer.U8(static_cast<std::uint8_t>(target));
    _writer.I32(viewId);
    _writer.String(method, Limits::MaxNameLength);
    // Writes arguments and ignores encodedArguments, while Read fills only the latter. Encoding a
    // decoded call again would therefore send an empty list.
    _writer.Arguments(arguments);
}

RemoteCall RemoteCall::Read(ByteReader& _reader)
{
    RemoteCall message;
    const std::uint8_t target = _reader.U8();
    // Checked before the cast so that no value above the enum's range gets through. This relies on
    // AllBufferedViaServer being the highest target, so one added after it must take its place
    // here.
    if (target > static_cast<std::uint8_t>(RpcTarget::AllBufferedViaServer))
    {
        throw ProtocolError("unknown call target");
    }
    message.target = static_cast<RpcTarget>(target);
    message.viewId = _reader.I32();
    message.method = _reader.String(Limits::MaxNameLength);
    message.encodedArguments = _reader.SkipArguments();
    return message;
}

ClientMessage DecodeClientMessage(std::span<const std::uint8_t> _payload)
{
    // The alternatives of ClientMessage decide what is accepted: a request type left out of that
    // list is refused as unknown.
    return DecodeVariant<ClientMessage>(_payload);
}

} // namespace Rooms
