/*
 * Checks the room protocol's wire format in both directions: messages are encoded into
 * length-prefixed frames, split, damaged or made too large, and the decoders must give back the
 * same content or throw. Frame and Payload are the shared steps: one encodes a message, the other
 * drops the four-byte prefix, because the message decoders take a bare payload while FrameDecoder
 * takes the raw stream. Reading is tested first, and the last test holds the writer to the same
 * limits. No transport or clock is involved.
 */
#include "services/rooms/protocol/ClientMessages.h"
#include "services/rooms/protocol/FrameDecoder.h"
#include "services/rooms/protocol/Limits.h"
#include "services/rooms/protocol/ProtocolError.h"
#include "services/rooms/protocol/ServerMessages.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace Tessik::Rooms
{
namespace
{

std::vector<std::uint8_t> Frame(const auto& _message)
{
    // The writer is local, so its bytes are copied into a vector that outlives it.
    ByteWriter writer;
    EncodeFrame(writer, _message);
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

std::span<const std::uint8_t> Payload(const std::vector<std::uint8_t>& _frame)
{
    // The result is a view into _frame: it needs at least the four prefix bytes, and the vector
    // must stay alive while the payload is read.
    return std::span(_frame).subspan(4);
}

// Decoding and encoding again must give the same bytes: every field is read as it was written.
template <typename Variant, typename Decode> void ExpectRoundTrip(const auto& _message, Decode _decode)
{
    const auto frame = Frame(_message);
    const Variant decoded = _decode(Payload(frame));
    // The assertion ends this helper before std::get below could throw on a wrong alternative.
    ASSERT_TRUE(std::holds_alternative<std::decay_t<decltype(_message)>>(decoded));
    // Comparing bytes spares the message types an equality operator. It proves that encoder and
    // decoder agree with each other, not that the layout is a particular one.
    EXPECT_EQ(Frame(std::get<std::decay_t<decltype(_message)>>(decoded)), frame);
}

TEST(RoomProtocol, EveryMessageDecodesToWhatWasEncoded)
{
    const RoomOptions options{4, false, true, 30000, 5000};
    const auto client = [](auto _payload) { return DecodeClientMessage(_payload); };
    ExpectRoundTrip<ClientMessage>(Hello{Limits::ProtocolVersion, "tessik", "1.2", "Ann", 60000}, client);
    ExpectRoundTrip<ClientMessage>(CreateRoom{"", options}, client);
    ExpectRoundTrip<ClientMessage>(JoinRoom{"hall"}, client);
    ExpectRoundTrip<ClientMessage>(JoinRandomRoom{}, client);
    ExpectRoundTrip<ClientMessage>(JoinOrCreateRoom{"hall", options}, client);
    // The number fills all eight bytes with different values, so a swapped or cut-off byte would
    // change the second encoding.
    ExpectRoundTrip<ClientMessage>(RejoinRoom{"hall", 0xfedcba9876543210u}, client);
    ExpectRoundTrip<ClientMessage>(LeaveRoom{true}, client);
    ExpectRoundTrip<ClientMessage>(SetRoomFlags{false, false}, client);
    ExpectRoundTrip<ClientMessage>(LoadScene{"Board5"}, client);
    ExpectRoundTrip<ClientMessage>(Instantiate{"NetworkPlayer", {1, -2, 0}, {0, 0, 0.5f, 1}}, client);
    ExpectRoundTrip<ClientMessage>(DestroyAll{}, client);
    ExpectRoundTrip<ClientMessage>(Ping{42}, client);

    const auto server = [](auto _payload) { return DecodeServerMessage(_payload); };
    ExpectRoundTrip<ServerMessage>(Welcome{Limits::ProtocolVersion, "eu", 10000}, server);
    ExpectRoundTrip<ServerMessage>(Closing{DisconnectCause::RateLimited, "too many"}, server);
    ExpectRoundTrip<ServerMessage>(OperationFailed{MessageType::JoinRoom, ReturnCode::GameFull, "game full"},
                                   server);
    RoomJoined joined{
        true, 77, 2, 3, "hall", 2, true, false, 1, "Board3", {{1, "Ann", true}, {2, "Bo", false}}};
    ExpectRoundTrip<ServerMessage>(joined, server);
    ExpectRoundTrip<ServerMessage>(PlayerEntered{{3, "Cy", false}}, server);
    ExpectRoundTrip<ServerMessage>(PlayerLeft{3, true}, server);
    ExpectRoundTrip<ServerMessage>(MasterSwitched{2}, server);
    ExpectRoundTrip<ServerMessage>(RoomFlagsChanged{false, true}, server);
    ExpectRoundTrip<ServerMessage>(SceneLoad{"Board5"}, server);
    ExpectRoundTrip<ServerMessage>(Instantiated{2001, 2, "NetworkPlayer", {1, 2, 3}, {}}, server);
    ExpectRoundTrip<ServerMessage>(ViewsDestroyed{0}, server);
    ExpectRoundTrip<ServerMessage>(LeftRoom{}, server);
    ExpectRoundTrip<ServerMessage>(Pong{99}, server);
}

TEST(RoomProtocol, RelayedCallCarriesTheArgumentsAndTheStampedSender)
{
    // One argument of each kind, chosen so that a field read too narrow shows up: -300 does not
    // fit in 8 bits and -70000 does not fit in 16. The fractions are exact in binary, so they can
    // be compared with ==.
    const std::vector<Argument> arguments{std::uint8_t{7},       std::int16_t{-300},
                                          std::int32_t{-70000},  1.5f,
                                          Vector3{1, -2, 0.25f}, std::string("Board5")};
    const auto request =
        Frame(RemoteCall{RpcTarget::AllBufferedViaServer, 1001, "NetworkEndTurn", arguments, {}});
    const auto decoded = std::get<RemoteCall>(DecodeClientMessage(Payload(request)));
    EXPECT_EQ(decoded.target, RpcTarget::AllBufferedViaServer);

    ByteWriter relay;
    // The relay passes on the argument bytes as the decoder kept them, without rebuilding them
    // from Argument values, and puts sender 2 in front of a call that carried no sender.
    RemoteCallEvent::WriteRelayed(relay, 2, decoded.viewId, decoded.method, decoded.encodedArguments);
    const auto event = std::get<RemoteCallEvent>(DecodeServerMessage(std::span(relay.Bytes()).subspan(4)));
    EXPECT_EQ(event.sender, 2);
    EXPECT_EQ(event.viewId, 1001);
    EXPECT_EQ(event.method, "NetworkEndTurn");
    EXPECT_EQ(event.arguments, arguments);
}

TEST(RoomProtocol, FramesSplitAnywhereInTheStreamComeOutWhole)
{
    std::vector<std::uint8_t> stream;
    for (const auto& frame : {Frame(Ping{1}), Frame(JoinRoom{"hall"}), Frame(Ping{3})})
    {
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    // One byte at a time splits even the length prefix; five bytes deliver a prefix with the first
    // payload byte; the whole stream brings three frames in a single Append.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{5}, stream.size()})
    {
        FrameDecoder decoder;
        std::vector<std::uint8_t> types;
        for (std::size_t at = 0; at < stream.size(); at += chunk)
        {
            // The last piece may be shorter than the chunk, and subspan must not reach past the
            // end of the stream.
            decoder.Append(std::span(stream).subspan(at, std::min(chunk, stream.size() - at)));
            std::span<const std::uint8_t> payload;
            // One Append can complete several frames or none, so Next is repeated until it returns
            // false.
            while (decoder.Next(payload))
            {
                types.push_back(payload[0]);
            }
        }
        EXPECT_EQ(types, (std::vector<std::uint8_t>{13, 3, 13})) << "chunk " << chunk;
        // With three whole frames taken out, a byte left over would mean that a frame boundary was
        // misjudged.
        EXPECT_EQ(decoder.BufferedBytes(), 0u);
    }
}

TEST(RoomProtocol, FrameLengthIsCheckedBeforeThePayloadArrives)
{
    // Builds a bare prefix, most significant byte first: a length of 65537 becomes 00 01 00 01.
    const auto header = [](std::uint32_t _length)
    {
        return std::vector<std::uint8_t>{
            static_cast<std::uint8_t>(_length >> 24), static_cast<std::uint8_t>(_length >> 16),
            static_cast<std::uint8_t>(_length >> 8), static_cast<std::uint8_t>(_length)};
    };
    std::span<const std::uint8_t> payload;
    FrameDecoder oversized;
    oversized.Append(header(Limits::MaxFramePayload + 1));
    EXPECT_THROW(oversized.Next(payload), FrameTooLarge);

    FrameDecoder empty;
    // A payload starts with its type byte, so a length of zero cannot belong to a message.
    empty.Append(header(0));
    EXPECT_THROW(empty.Next(payload), ProtocolError);

    FrameDecoder largest;
    largest.Append(header(Limits::MaxFramePayload));
    EXPECT_FALSE(largest.Next(payload)); // waits for the 64 KiB
    // The filling does not matter here, as the frame is taken out but not decoded.
    largest.Append(std::vector<std::uint8_t>(Limits::MaxFramePayload, 13));
    EXPECT_TRUE(largest.Next(payload));
    EXPECT_EQ(payload.size(), Limits::MaxFramePayload);
}

TEST(RoomProtocol, MalformedPayloadsAreRefused)
{
    // Offsets below count from the start of the frame, length prefix included.
    const auto payloadOf = [](std::vector<std::uint8_t> _frame, std::size_t _at = 0, std::uint8_t _value = 0)
    {
        if (_at != 0)
        {
            _frame[_at] = _value;
        }
        return std::vector<std::uint8_t>(_frame.begin() + 4, _frame.end());
    };
    auto trailing = payloadOf(Frame(Ping{1}));
    trailing.push_back(0);
    auto truncated = payloadOf(Frame(Hello{1, "tessik", "1.0", "Ann", 1000}));
    truncated.resize(truncated.size() - 3);
    auto nanPosition = payloadOf(Frame(Instantiate{"P", {1, 2, 3}, {}}));
    const std::uint8_t nan[4] = {0x7F, 0xC0, 0, 0}; // big-endian quiet NaN as the x of the position
    // This offset counts from the payload, since payloadOf has already removed the prefix: one
    // type byte, two for the name's length and one for "P" put x at 4.
    std::memcpy(nanPosition.data() + 1 + 2 + 1, nan, 4);
    const std::vector<Argument> one{std::int32_t{1}};
    const auto call = Frame(RemoteCall{RpcTarget::All, 1, "M", one, {}});
    // The prefix and the type byte put the target at 5. One byte of target, four of view id, two
    // of method length and the "M" then put the argument count at 13, with the first argument's
    // tag at 14.
    const std::size_t targetAt = 4 + 1;
    const std::size_t countAt = targetAt + 1 + 4 + 3; // after the view id and "M"
    // Built by hand because the encoder refuses such a name. All 65 letters are present, so the
    // payload is not truncated as well.
    std::vector<std::uint8_t> longName{static_cast<std::uint8_t>(MessageType::JoinRoom), 0, 65};
    longName.resize(longName.size() + 65, 'a');

    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases{
        {"unknown type", {0xEE}},
        {"server message sent by a client", {static_cast<std::uint8_t>(MessageType::Welcome), 0}},
        {"truncated", truncated},
        {"trailing bytes", trailing},
        {"boolean 2", payloadOf(Frame(LeaveRoom{true}), 5, 2)},
        {"NaN position", nanPosition},
        {"unknown argument tag", payloadOf(call, countAt + 1, 9)},
        {"33 arguments", payloadOf(call, countAt, 33)},
        {"unknown call target", payloadOf(call, targetAt, 7)},
        {"name above the cap", longName},
    };
    for (const auto& [name, payload] : cases)
    {
        EXPECT_THROW(DecodeClientMessage(payload), ProtocolError) << name;
    }
}

TEST(RoomProtocol, WriterRefusesWhatTheReaderWouldRefuse)
{
    ByteWriter writer;
    // A valid frame goes in first, so that the size check at the end shows it survived the three
    // refusals untouched.
    EncodeFrame(writer, Ping{1});
    const std::size_t before = writer.Bytes().size();

    const std::vector<Argument> tooMany(Limits::MaxArguments + 1, Argument{std::uint8_t{1}});
    // Each fits the frame but not the relay, which adds the sender: refused before sending.
    const std::vector<Argument> tooLarge{std::string(Limits::MaxCallArgumentBytes / 2, 'x'),
                                         std::string(Limits::MaxCallArgumentBytes / 2, 'x')};
    const std::string longName(Limits::MaxNameLength + 1, 'a');
    EXPECT_THROW(EncodeFrame(writer, RemoteCall{RpcTarget::All, 1, "M", tooMany, {}}), ProtocolError);
    EXPECT_THROW(EncodeFrame(writer, RemoteCall{RpcTarget::All, 1, "M", tooLarge, {}}), ProtocolError);
    EXPECT_THROW(EncodeFrame(writer, JoinRoom{longName}), ProtocolError);
    EXPECT_EQ(writer.Bytes().size(), before) << "a refused frame leaves nothing half-written";
}

} // namespace
} // namespace Tessik::Rooms
