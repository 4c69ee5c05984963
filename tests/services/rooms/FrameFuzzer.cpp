// libFuzzer target: arbitrary bytes through the frame decoder, both message decoders and the
// service core. Nothing may crash, and any payload that decodes must encode back to itself.
#include "services/rooms/protocol/ClientMessages.h"
#include "services/rooms/protocol/FrameDecoder.h"
#include "services/rooms/protocol/ProtocolError.h"
#include "services/rooms/protocol/ServerMessages.h"
#include "services/rooms/server/RoomService.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Rooms = Tessik::Rooms;

namespace
{

class DiscardingLink final : public Rooms::PeerLink
{
public:
    void Send(Rooms::PeerId, std::span<const std::uint8_t>) override {}
    void Close(Rooms::PeerId) override {}
};

template <typename Variant>
void ExpectCanonical(const Variant& _message, std::span<const std::uint8_t> _payload)
{
    Rooms::ByteWriter writer;
    std::visit(
        [&](const auto& _decoded)
        {
            // A relayed call's arguments are kept encoded, so it has no second encoding to compare.
            if constexpr (!std::is_same_v<std::decay_t<decltype(_decoded)>, Rooms::RemoteCall>)
            {
                Rooms::EncodeFrame(writer, _decoded);
            }
        },
        _message);
    const auto bytes = writer.Bytes();
    if (!bytes.empty() && !std::equal(bytes.begin() + 4, bytes.end(), _payload.begin(), _payload.end()))
    {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    static DiscardingLink link;
    static Rooms::RoomService service({}, link);
    const auto now = Rooms::RoomService::Clock::now();
    static Rooms::PeerId peer = 0;

    // The first byte picks the chunk size, so frames are split at every possible place.
    if (_size == 0)
    {
        return 0;
    }
    const std::size_t chunk = std::size_t{_data[0]} + 1;
    const std::span<const std::uint8_t> input(_data + 1, _size - 1);

    service.Connect(++peer, "fuzz", now);
    const Rooms::Hello hello{Rooms::Limits::ProtocolVersion, "fuzz", "1", "f", 1000};
    Rooms::ByteWriter writer;
    Rooms::EncodeFrame(writer, hello);
    service.Receive(peer, writer.Bytes().subspan(4), now);

    Rooms::FrameDecoder decoder;
    try
    {
        for (std::size_t at = 0; at < input.size(); at += chunk)
        {
            decoder.Append(input.subspan(at, std::min(chunk, input.size() - at)));
            std::span<const std::uint8_t> payload;
            while (decoder.Next(payload))
            {
                try
                {
                    ExpectCanonical(Rooms::DecodeClientMessage(payload), payload);
                }
                catch (const Rooms::ProtocolError&)
                {
                }
                try
                {
                    ExpectCanonical(Rooms::DecodeServerMessage(payload), payload);
                }
                catch (const Rooms::ProtocolError&)
                {
                }
                service.Receive(peer, payload, now);
            }
        }
    }
    catch (const Rooms::ProtocolError&)
    {
    }
    service.Disconnect(peer, now);
    service.Tick(now + std::chrono::hours(1));
    return 0;
}
