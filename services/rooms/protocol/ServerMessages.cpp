#include "services/rooms/protocol/ServerMessages.h"

#include "services/rooms/protocol/DecodeVariant.h"

namespace Tessik::Rooms
{

// Builds the whole frame, so it must not be called inside an open one. The fields follow the order
// of Write, which lets ReadInto decode either form; _encodedArguments must therefore be exactly
// what Arguments would have written.
void RemoteCallEvent::WriteRelayed(ByteWriter& _writer, std::int32_t _sender, std::int32_t _viewId,
                                   std::string_view _method, std::span<const std::uint8_t> _encodedArguments)
{
    _writer.BeginFrame(static_cast<std::uint8_t>(Type));
    _writer.I32(_sender);
    _writer.I32(_viewId);
    _writer.String(_method, Limits::MaxNameLength);
    _writer.Raw(_encodedArguments);
    _writer.EndFrame();
}

ServerMessage DecodeServerMessage(std::span<const std::uint8_t> _payload)
{
    return DecodeVariant<ServerMessage>(_payload);
}

} // namespace Tessik::Rooms
