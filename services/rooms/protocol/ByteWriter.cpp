/*
 * Appends big-endian values to one buffer, in which finished frames pile up until Clear. A frame
 * is BeginFrame, the fields, then EndFrame; only the start of the latest one is remembered, so
 * frames can't nest. When a write in between throws, AbandonFrame removes the partial frame and
 * leaves the earlier ones.
 */
#include "services/rooms/protocol/ByteWriter.h"

#include "services/rooms/protocol/Limits.h"
#include "services/rooms/protocol/ProtocolError.h"

#include <bit>

namespace Tessik::Rooms
{

void ByteWriter::BeginFrame(std::uint8_t _messageType)
{
    frameStart = bytes.size();
    // A placeholder that EndFrame overwrites, since the length isn't known yet.
    U32(0);
    U8(_messageType);
}

void ByteWriter::EndFrame()
{
    // The length counts the type byte but not its own 4 bytes: a type and two bytes of fields make
    // 7 bytes in the buffer and a payload of 3.
    const std::size_t payload = bytes.size() - frameStart - 4;
    if (payload > Limits::MaxFramePayload)
    {
        AbandonFrame();
        throw ProtocolError("frame payload above 64 KiB");
    }
    for (int i = 0; i < 4; ++i)
    {
        // Shifts of 24, 16, 8 and 0 put the high byte first, so 3 becomes 00 00 00 03.
        bytes[frameStart + i] = static_cast<std::uint8_t>(payload >> (24 - 8 * i));
    }
}

void ByteWriter::U16(std::uint16_t _value)
{
    bytes.push_back(static_cast<std::uint8_t>(_value >> 8));
    bytes.push_back(static_cast<std::uint8_t>(_value));
}

void ByteWriter::U32(std::uint32_t _value)
{
    U16(static_cast<std::uint16_t>(_value >> 16));
    U16(static_cast<std::uint16_t>(_value));
}

void ByteWriter::U64(std::uint64_t _value)
{
    U32(static_cast<std::uint32_t>(_value >> 32));
    U32(static_cast<std::uint32_t>(_value));
}

void ByteWriter::F32(float _value)
{
    // The value should be finite: ByteReader::F32 refuses NaN and infinity.
    U32(std::bit_cast<std::uint32_t>(_value));
}

void ByteWriter::String(std::string_view _value, std::size_t _maxLength)
{
    // Checked before anything is written, so a refused string leaves the buffer unchanged.
    if (_value.size() > _maxLength)
    {
        throw ProtocolError("string longer than its cap");
    }
    U16(static_cast<std::uint16_t>(_value.size()));
    bytes.insert(bytes.end(), _value.begin(), _value.end());
}

void ByteWriter::Vec3(const Vector3& _value)
{
    F32(_value.x);
    F32(_value.y);
    F32(_value.z);
}

void ByteWriter::Quat(const Quaternion& _value)
{
    F32(_value.x);
    F32(_value.y);
    F32(_value.z);
    F32(_value.w);
}

void ByteWriter::Arguments(std::span<const Argument> _arguments)
{
    if (_arguments.size() > Limits::MaxArguments)
    {
        throw ProtocolError("more than 32 call arguments");
    }
    const std::size_t start = bytes.size();
    U8(static_cast<std::uint8_t>(_arguments.size()));
    for (const Argument& argument : _arguments)
    {
        // The tag is the variant's index plus one, which makes the order of Argument's
        // alternatives part of the wire format. Reordering them would break the match with the
        // cases in ByteReader::ForEachArgument.
        U8(static_cast<std::uint8_t>(argument.index() + 1));
        std::visit(
            [this](const auto& _value)
            {
                using T = std::decay_t<decltype(_value)>;
                if constexpr (std::is_same_v<T, std::uint8_t>)
                    U8(_value);
                else if constexpr (std::is_same_v<T, std::int16_t>)
                    I16(_value);
                else if constexpr (std::is_same_v<T, std::int32_t>)
                    I32(_value);
                else if constexpr (std::is_same_v<T, float>)
                    F32(_value);
                else if constexpr (std::is_same_v<T, Vector3>)
                    Vec3(_value);
                else
                    String(_value, Limits::MaxCallArgumentBytes);
            },
            argument);
    }
    // The size is known only after writing, so on this throw the list is still in the buffer until
    // the frame is abandoned.
    if (bytes.size() - start > Limits::MaxCallArgumentBytes)
    {
        throw ProtocolError("call arguments above 60 KiB");
    }
}

// Adds no length and checks nothing; the bytes must already be in wire form, as those from
// ByteReader::SkipArguments are.
void ByteWriter::Raw(std::span<const std::uint8_t> _bytes)
{
    bytes.insert(bytes.end(), _bytes.begin(), _bytes.end());
}

} // namespace Tessik::Rooms
