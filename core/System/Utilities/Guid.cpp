/*
 * Makes, reads and writes identifiers held as 16 bytes in text order, so the first two digits are
 * byte 0. Parse and ToString place the dashes alike: before bytes 4, 6, 8 and 10, which are
 * characters 8, 13, 18 and 23. Parse accepts either case, but ToString writes lower case, so
 * upper-case input does not come back unchanged.
 */
#include "core/System/Utilities/Guid.h"

#include <random>

namespace Quorvel::Core::CoreSystem
{
namespace
{

constexpr std::size_t TextLength = 36;

bool IsDashPosition(std::size_t _index)
{
    return _index == 8 || _index == 13 || _index == 18 || _index == 23;
}

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit, which Parse rejects by its
// sign.
int HexValue(char _digit)
{
    if (_digit >= '0' && _digit <= '9')
        return _digit - '0';
    if (_digit >= 'a' && _digit <= 'f')
        return _digit - 'a' + 10;
    if (_digit >= 'A' && _digit <= 'F')
        return _digit - 'A' + 10;
    return -1;
}

} // namespace

Guid Guid::NewGuid()
{
    // One engine per thread: seeding from the device on every call would be slow.
    thread_local std::mt19937_64 engine{std::random_device{}()};
    std::array<std::uint8_t, 16> bytes{};
    // Two 64-bit draws fill the array, each stored lowest byte first.
    for (std::size_t i = 0; i < bytes.size(); i += 8)
    {
        std::uint64_t value = engine();
        for (std::size_t b = 0; b < 8; ++b)
            bytes[i + b] = static_cast<std::uint8_t>(value >> (8 * b));
    }
    // The masks replace only the fixed bits: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8
    // becomes 0xBF. The other 122 bits stay as drawn.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view _text)
{
    // With the length fixed, every index below is in range and the 32 digits left besides the
    // dashes fill exactly 16 bytes.
    if (_text.size() != TextLength)
        return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < TextLength; ++i)
    {
        if (IsDashPosition(i))
        {
            if (_text[i] != '-')
                return std::nullopt;
            continue;
        }
        int value = HexValue(_text[i]);
        if (value < 0)
            return std::nullopt;
        // An even nibble is the high half: 'a' then '3' gives 0xA0, then 0xA3. The OR relies on
        // the bytes starting at zero.
        bytes[nibble / 2] =
            static_cast<std::uint8_t>(bytes[nibble / 2] | (value << (nibble % 2 == 0 ? 4 : 0)));
        ++nibble;
    }
    return Guid(bytes);
}

std::string Guid::ToString() const
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(TextLength);
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace Quorvel::Core::CoreSystem
