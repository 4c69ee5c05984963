#pragma once

#include "services/rooms/protocol/FrameDecoder.h"
#include "services/rooms/protocol/ProtocolError.h"
#include "services/rooms/protocol/Types.h"

#include <span>

namespace Tessik::Rooms
{

// How a host takes in a connection's bytes: appends them and hands every whole payload to
// _receive while _open() holds. A frame the protocol refuses, while splitting or in _receive, ends
// the reading: _refuse gets the cause to tell the peer and the reason.
template <typename Open, typename Receive, typename Refuse>
void ReadFrames(FrameDecoder& _decoder, std::span<const std::uint8_t> _bytes, Open&& _open,
                Receive&& _receive, Refuse&& _refuse)
{
    _decoder.Append(_bytes);
    try
    {
        std::span<const std::uint8_t> payload;
        while (_open() && _decoder.Next(payload))
        {
            _receive(payload);
        }
    }
    catch (const FrameTooLarge& refused)
    {
        _refuse(DisconnectCause::FrameTooLarge, refused.what());
    }
    catch (const ProtocolError& refused)
    {
        _refuse(DisconnectCause::ProtocolViolation, refused.what());
    }
}

} // namespace Tessik::Rooms
