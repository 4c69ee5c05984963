#include "services/rooms/protocol/ClientMessages.h"

#include "services/rooms/protocol/DecodeVariant.h"

namespace Tessik::Rooms
{

ClientMessage DecodeClientMessage(std::span<const std::uint8_t> _payload)
{
    // The alternatives of ClientMessage decide what is accepted: a request type left out of that
    // list is refused as unknown.
    return DecodeVariant<ClientMessage>(_payload);
}

} // namespace Tessik::Rooms
