#pragma once

#include "services/rooms/protocol/Types.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Rooms
{

// Reads one frame's payload; every read past the end or outside a cap throws ProtocolError, so a
// decoder never acts on half a message. Strings are views into the payload.
class ByteReader
{
public:
    explicit ByteReader(std::span<const std::uint8_t> _payload) : payload(_payload) {}

    std::uint8_t U8();
    bool Bool();
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::uint16_t U16();
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::uint32_t U32();
    std::uint64_t U64();
    float F32();
    std::string_view String(std::size_t _maxLength);
    Vector3 Vec3();
    Quaternion Quat();
    // Reads a call's argument list into _out, reusing its storage.
    void Arguments(std::vector<Argument>& _out);
    // Checks a call's argument list without building it and returns its bytes as they stand.
    std::span<const std::uint8_t> SkipArguments();

    // Every message must be read to its last byte: trailing bytes mean a peer speaks another shape.
    void ExpectEnd() const;

private:
    std::span<const std::uint8_t> Take(std::size_t _count);
    template <typename OnArgument> void ForEachArgument(OnArgument&& _onArgument);

    std::span<const std::uint8_t> payload;
    std::size_t offset = 0;
};

} // namespace Rooms
