#pragma once

#include "services/rooms/protocol/ProtocolError.h"
#include "services/rooms/protocol/Types.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tessik::Rooms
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

    // The field interface of the messages' Fields lists (see ByteWriter).
    static constexpr bool Writes = false;
    template <typename Value>
    requires std::is_arithmetic_v<Value>
    void operator()(Value& _value);
    void operator()(Vector3& _value) { _value = Vec3(); }
    void operator()(Quaternion& _value) { _value = Quat(); }
    void operator()(std::string_view& _value, std::size_t _maxLength) { _value = String(_maxLength); }
    void operator()(std::string& _value, std::size_t _maxLength) { _value.assign(String(_maxLength)); }
    void operator()(std::vector<Argument>& _arguments) { Arguments(_arguments); }
    void operator()(std::span<const std::uint8_t>& _encodedArguments) { _encodedArguments = SkipArguments(); }
    // An enumeration whose every value is known to both sides: above _last is malformed.
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void operator()(Enum& _value, Enum _last);
    // An enumeration passed on as a number (a failure's operation or code).
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void operator()(Enum& _value);
    template <typename Item> void operator()(std::vector<Item>& _items, std::size_t _maxCount);

    // Every message must be read to its last byte: trailing bytes mean a peer speaks another shape.
    void ExpectEnd() const;

private:
    std::span<const std::uint8_t> Take(std::size_t _count);
    template <typename OnArgument> void ForEachArgument(OnArgument&& _onArgument);

    std::span<const std::uint8_t> payload;
    std::size_t offset = 0;
};

template <typename Value>
requires std::is_arithmetic_v<Value>
void ByteReader::operator()(Value& _value)
{
    if constexpr (std::is_same_v<Value, bool>)
        _value = Bool();
    else if constexpr (std::is_same_v<Value, float>)
        _value = F32();
    else if constexpr (sizeof(Value) == 1)
        _value = static_cast<Value>(U8());
    else if constexpr (sizeof(Value) == 2)
        _value = static_cast<Value>(U16());
    else if constexpr (sizeof(Value) == 4)
        _value = static_cast<Value>(U32());
    else
        _value = static_cast<Value>(U64());
}

template <typename Enum>
requires std::is_enum_v<Enum>
void ByteReader::operator()(Enum& _value, Enum _last)
{
    std::underlying_type_t<Enum> raw{};
    (*this)(raw);
    if (raw > static_cast<std::underlying_type_t<Enum>>(_last))
    {
        throw ProtocolError("unknown enumeration value");
    }
    _value = static_cast<Enum>(raw);
}

template <typename Enum>
requires std::is_enum_v<Enum>
void ByteReader::operator()(Enum& _value)
{
    std::underlying_type_t<Enum> raw{};
    (*this)(raw);
    _value = static_cast<Enum>(raw);
}

template <typename Item> void ByteReader::operator()(std::vector<Item>& _items, std::size_t _maxCount)
{
    const std::uint8_t count = U8();
    if (count > _maxCount)
    {
        throw ProtocolError("more items than the message allows");
    }
    _items.resize(count);
    for (Item& item : _items)
    {
        Item::Fields(item, *this);
    }
}

} // namespace Tessik::Rooms
