#pragma once

#include "services/rooms/protocol/ByteReader.h"
#include "services/rooms/protocol/ProtocolError.h"

#include <span>
#include <utility>
#include <variant>

namespace Tessik::Rooms
{

// Decodes a payload into whichever alternative of Variant has the payload's first byte as its Type.
template <typename Variant> Variant DecodeVariant(std::span<const std::uint8_t> _payload)
{
    ByteReader reader(_payload);
    const std::uint8_t type = reader.U8();
    Variant result;
    bool found = false;
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (
            [&]
            {
                using Message = std::variant_alternative_t<I, Variant>;
                if (!found && static_cast<std::uint8_t>(Message::Type) == type)
                {
                    Message::Fields(result.template emplace<I>(), reader);
                    found = true;
                }
            }(),
            ...);
    }
    (std::make_index_sequence<std::variant_size_v<Variant>>{});
    if (!found)
    {
        throw ProtocolError("unknown message type");
    }
    reader.ExpectEnd();
    return result;
}

} // namespace Tessik::Rooms
