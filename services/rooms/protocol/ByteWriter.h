#pragma once

#include "services/rooms/protocol/ProtocolError.h"
#include "services/rooms/protocol/Types.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tessik::Rooms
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

    // The field interface of the messages' Fields lists: the same list reads and writes a message.
    static constexpr bool Writes = true;
    template <typename Value>
    requires std::is_arithmetic_v<Value>
    void operator()(Value _value);
    void operator()(const Vector3& _value) { Vec3(_value); }
    void operator()(const Quaternion& _value) { Quat(_value); }
    void operator()(std::string_view _value, std::size_t _maxLength) { String(_value, _maxLength); }
    void operator()(std::span<const Argument> _arguments) { Arguments(_arguments); }
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void operator()(Enum _value, Enum = {}) { (*this)(static_cast<std::underlying_type_t<Enum>>(_value)); }
    // A u8 count, then each item's fields.
    template <typename Item> void operator()(const std::vector<Item>& _items, std::size_t _maxCount);

    std::span<const std::uint8_t> Bytes() const { return bytes; }

private:
    std::vector<std::uint8_t> bytes;
    std::size_t frameStart = 0;
};

template <typename Value>
requires std::is_arithmetic_v<Value>
void ByteWriter::operator()(Value _value)
{
    if constexpr (std::is_same_v<Value, bool>)
        Bool(_value);
    else if constexpr (std::is_same_v<Value, float>)
        F32(_value);
    else if constexpr (sizeof(Value) == 1)
        U8(static_cast<std::uint8_t>(_value));
    else if constexpr (sizeof(Value) == 2)
        U16(static_cast<std::uint16_t>(_value));
    else if constexpr (sizeof(Value) == 4)
        U32(static_cast<std::uint32_t>(_value));
    else
        U64(static_cast<std::uint64_t>(_value));
}

template <typename Item> void ByteWriter::operator()(const std::vector<Item>& _items, std::size_t _maxCount)
{
    if (_items.size() > _maxCount)
    {
        throw ProtocolError("more items than the message allows");
    }
    U8(static_cast<std::uint8_t>(_items.size()));
    for (const Item& item : _items)
    {
        Item::Fields(item, *this);
    }
}

} // namespace Tessik::Rooms
