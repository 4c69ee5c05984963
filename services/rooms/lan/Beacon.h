#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tessik::Rooms
{

// What a game hosted on the local network announces, about once a second, in one UDP datagram:
//
//     magic    4 bytes "TSKB"
//     version  u8, 1
//     port     u16, big-endian: the TCP port the hosted room service listens on, 1 .. 65535
//     app id, game version, host name: each a u16 length and that many bytes of UTF-8 (no control
//              characters), at most 64 bytes; the host name is not empty
//
// The address to join is the datagram's source; nothing in it names another machine. A datagram of
// any other shape, or with bytes left over, is not a beacon.
struct BeaconMessage
{
    static constexpr std::size_t MaxTextLength = 64;
    static constexpr std::size_t MaxSize = 4 + 1 + 2 + 3 * (2 + MaxTextLength);

    std::uint16_t port = 0;
    std::string appId;
    std::string gameVersion;
    std::string hostName;

    // Throws std::invalid_argument for a message that would not decode (a text too long or not valid).
    std::vector<std::uint8_t> Encode() const;
    static std::optional<BeaconMessage> Decode(std::span<const std::uint8_t> _datagram);
};

// Valid UTF-8 without control characters, as a name shown on screen must be.
bool IsPrintableUtf8(std::string_view _text);

} // namespace Tessik::Rooms
