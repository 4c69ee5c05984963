#pragma once

#include "services/rooms/protocol/Types.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Rooms
{

// Builds length-prefixed frames in network byte order into a buffer it keeps and reuses, so a
// writer that lives as long as its connection stops allocating once it has seen its largest frame.
class ByteWriter
{
public:
    // Starts a frame: reserves the 4-byte length and writes the message type.
    void BeginFrame(std::uint8_t _messageType);
    // Patches the length of the frame begun last; throws ProtocolError past the frame cap.
    void EndFrame();
    // Drops the frame begun last, after a write into it was refused.
    void AbandonFrame() { bytes.resize(frameStart); }
    void Clear() { bytes.clear(); }

    void U8(std::uint8_t _value) { bytes.push_back(_value); }
    void Bool(bool _value) { U8(_value ? 1 : 0); }
    void I16(std::int16_t _value) { U16(static_cast<std::uint16_t>(_value)); }
    void U16(std::uint16_t _value);
    void I32(std::int32_t _value) { U32(static_cast<std::uint32_t>(_value)); }
    void U32(std::uint32_t _value);
    void U64(std::uint64_t _value);
    void F32(float _value);
    // u16 length, then the bytes; throws ProtocolError when longer than _maxLength.
    void String(std::string_view _value, std::size_t _maxLength);
    void Vec3(const Vector3& _value);
    void Quat(const Quaternion& _value);
    void Arguments(std::span<const Argument> _arguments);
    void Raw(std::span<const std::uint8_t> _bytes);

    std::span<const std::uint8_t> Bytes() const { return bytes; }

private:
    std::vector<std::uint8_t> bytes;
    std::size_t frameStart = 0;
};

} // namespace Rooms
