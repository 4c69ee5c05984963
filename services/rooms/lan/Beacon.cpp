/*
 * Packs a host's port, app id, game version and name into a small datagram, and reads such
 * datagrams back. Encode throws when its own fields break the rules, while Decode answers nullopt
 * for whatever it does not accept. Both apply the same text check, so what Encode writes passes
 * Decode's test of the texts.
 */
#include "services/rooms/lan/Beacon.h"

#include "services/rooms/protocol/ByteReader.h"
#include "services/rooms/protocol/ByteWriter.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Tessik::Rooms
{

namespace
{

constexpr std::array<std::uint8_t, 4> Magic = {'T', 'S', 'K', 'B'};
constexpr std::uint8_t Version = 1;

// The limit counts bytes, not characters. Empty text passes, which is why hostName is tested for
// emptiness separately.
bool IsValidText(std::string_view _text)
{
    return _text.size() <= BeaconMessage::MaxTextLength && IsPrintableUtf8(_text);
}

} // namespace

bool IsPrintableUtf8(std::string_view _text)
{
    for (std::size_t i = 0; i < _text.size();)
    {
        const auto lead = static_cast<unsigned char>(_text[i]);
        if (lead < 0x20 || lead == 0x7F)
        {
            return false;
        }
        // The length of the sequence and the smallest code point it may encode (no overlong forms).
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        // Length 0 marks a byte that cannot start a sequence, such as a stray 0x80. The second
        // test keeps the loop below from reading past the end of a truncated text.
        if (length == 0 || i + length > _text.size())
        {
            return false;
        }
        // The shift leaves the lead byte's payload bits: 0x1F, 0x0F and 0x07 for lengths 2, 3 and
        // 4. For C3 A9 that is 3, then 3 << 6 | 0x29 = 0xE9.
        std::uint32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(_text[i + k]);
            if ((next & 0xC0) != 0x80)
            {
                return false;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Indexed by length. C0 AF decodes to 0x2F, below the 0x80 that two bytes must reach, so
        // it is refused as overlong.
        constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool c1Control = codePoint >= 0x80 && codePoint < 0xA0;
        // Also refuses surrogates, which are not characters in UTF-8, and the control codes from
        // 0x80 to 0x9F, such as C2 85.
        if (codePoint < smallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint < 0xE000) || c1Control)
        {
            return false;
        }
        i += length;
    }
    return true;
}

std::vector<std::uint8_t> BeaconMessage::Encode() const
{
    if (port == 0 || hostName.empty() || !IsValidText(appId) || !IsValidText(gameVersion) ||
        !IsValidText(hostName))
    {
        throw std::invalid_argument(
            "a beacon needs a port, a host name and texts of at most 64 printable bytes");
    }
    ByteWriter writer;
    // Decode reads the fields in this very order, so a change to the layout has to be made in both
    // and needs a new Version.
    writer.Raw(Magic);
    writer.U8(Version);
    writer.U16(port);
    writer.String(appId, MaxTextLength);
    writer.String(gameVersion, MaxTextLength);
    writer.String(hostName, MaxTextLength);
    const auto bytes = writer.Bytes();
    return {bytes.begin(), bytes.end()};
}

std::optional<BeaconMessage> BeaconMessage::Decode(std::span<const std::uint8_t> _datagram)
{
    // The size is tested first, so std::equal never reads beyond a datagram shorter than Magic.
    if (_datagram.size() > MaxSize || _datagram.size() < Magic.size() ||
        !std::equal(Magic.begin(), Magic.end(), _datagram.begin()))
    {
        return std::nullopt;
    }
    try
    {
        ByteReader reader(_datagram.subspan(Magic.size()));
        // Tested before the other fields are read, because another version may lay them out
        // differently.
        if (reader.U8() != Version)
        {
            return std::nullopt;
        }
        const std::uint16_t port = reader.U16();
        const std::string_view appId = reader.String(MaxTextLength);
        const std::string_view gameVersion = reader.String(MaxTextLength);
        const std::string_view hostName = reader.String(MaxTextLength);
        reader.ExpectEnd();
        if (port == 0 || hostName.empty() || !IsPrintableUtf8(appId) || !IsPrintableUtf8(gameVersion) ||
            !IsPrintableUtf8(hostName))
        {
            return std::nullopt;
        }
        return BeaconMessage{port, std::string(appId), std::string(gameVersion), std::string(hostName)};
    }
    catch (const ProtocolError&)
    {
        return std::nullopt;
    }
}

} // namespace Tessik::Rooms
