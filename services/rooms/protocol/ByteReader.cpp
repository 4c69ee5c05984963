/*
 * Decodes big-endian values from one payload. Reads go through Take, which alone moves the offset,
 * and wider values are built from narrower ones. A read that throws may already have consumed
 * bytes, so the message is to be given up, not resumed; a complete one ends with ExpectEnd.
 */
#include "services/rooms/protocol/ByteReader.h"

#include "services/rooms/protocol/Limits.h"
#include "services/rooms/protocol/ProtocolError.h"

#include <bit>
#include <cmath>

namespace Tessik::Rooms
{

std::span<const std::uint8_t> ByteReader::Take(std::size_t _count)
{
    // Subtracting can't overflow as offset + _count could, and offset never exceeds the size, so
    // the difference doesn't wrap.
    if (payload.size() - offset < _count)
    {
        throw ProtocolError("message ends early");
    }
    const auto taken = payload.subspan(offset, _count);
    offset += _count;
    return taken;
}

std::uint8_t ByteReader::U8()
{
    return Take(1)[0];
}

bool ByteReader::Bool()
{
    const std::uint8_t value = U8();
    if (value > 1)
    {
        throw ProtocolError("boolean other than 0 or 1");
    }
    return value == 1;
}

std::uint16_t ByteReader::U16()
{
    const auto b = Take(2);
    // High byte first: 0x13 0xBF gives 0x13BF, which is 5055.
    return static_cast<std::uint16_t>(b[0] << 8 | b[1]);
}

std::uint32_t ByteReader::U32()
{
    // Read in a statement of its own: within one expression the order of the two U16 calls would
    // be unspecified, and the halves could swap.
    const std::uint32_t high = U16();
    return high << 16 | U16();
}

std::uint64_t ByteReader::U64()
{
    const std::uint64_t high = U32();
    return high << 32 | U32();
}

float ByteReader::F32()
{
    const float value = std::bit_cast<float>(U32());
    // A NaN or infinity in a position or argument would poison every peer's game state.
    if (!std::isfinite(value))
    {
        throw ProtocolError("float that is not finite");
    }
    return value;
}

std::string_view ByteReader::String(std::size_t _maxLength)
{
    const std::uint16_t length = U16();
    if (length > _maxLength)
    {
        throw ProtocolError("string longer than its cap");
    }
    const auto b = Take(length);
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

Vector3 ByteReader::Vec3()
{
    Vector3 v;
    v.x = F32();
    v.y = F32();
    v.z = F32();
    return v;
}

Quaternion ByteReader::Quat()
{
    Quaternion q;
    q.x = F32();
    q.y = F32();
    q.z = F32();
    q.w = F32();
    return q;
}

// Arguments and SkipArguments share this walk, so both accept the same type tags and value checks.
// Each argument is a tag of 1 to 6, then its value; the tags must agree with those
// ByteWriter::Arguments writes.
template <typename OnArgument> void ByteReader::ForEachArgument(OnArgument&& _onArgument)
{
    const std::uint8_t count = U8();
    if (count > Limits::MaxArguments)
    {
        throw ProtocolError("more than 32 call arguments");
    }
    for (std::uint8_t i = 0; i < count; ++i)
    {
        switch (U8())
        {
        case 1:
            _onArgument(U8());
            break;
        case 2:
            _onArgument(I16());
            break;
        case 3:
            _onArgument(I32());
            break;
        case 4:
            _onArgument(F32());
            break;
        case 5:
            _onArgument(Vec3());
            break;
        case 6:
            _onArgument(String(Limits::MaxCallArgumentBytes));
            break;
        default:
            throw ProtocolError("unknown argument type");
        }
    }
}

void ByteReader::Arguments(std::vector<Argument>& _out)
{
    // Clearing keeps the capacity for reuse. If a later argument throws, _out holds those read
    // before it.
    _out.clear();
    ForEachArgument(
        [&_out](auto _value)
        {
            // A string is copied out of the payload, so the argument can outlive it. Naming the
            // exact type keeps a number from landing in another numeric alternative.
            if constexpr (std::is_same_v<decltype(_value), std::string_view>)
                _out.emplace_back(std::in_place_type<std::string>, _value);
            else
                _out.emplace_back(std::in_place_type<decltype(_value)>, _value);
        });
}

std::span<const std::uint8_t> ByteReader::SkipArguments()
{
    const std::size_t start = offset;
    // The values are dropped, but reading them still refuses unknown tags, non-finite floats and
    // truncated data.
    ForEachArgument([](auto) {});
    if (offset - start > Limits::MaxCallArgumentBytes)
    {
        throw ProtocolError("call arguments above 60 KiB");
    }
    // The span includes the count byte, so ByteWriter::Raw can write it on as a whole list.
    return payload.subspan(start, offset - start);
}

void ByteReader::ExpectEnd() const
{
    if (offset != payload.size())
    {
        throw ProtocolError("bytes after the end of the message");
    }
}

} // namespace Tessik::Rooms
