#pragma once

#include <cstdint>
#include <span>

namespace Tessik::Rooms
{

using PeerId = std::uint64_t;

// What the room service needs of a transport: bytes out to one connection, and closing one. The TCP
// server and the in-process host both implement it; the service never knows which one it talks to.
class PeerLink
{
public:
    virtual ~PeerLink() = default;
    // Copies the frame; the span is reused by the caller as soon as this returns.
    virtual void Send(PeerId _peer, std::span<const std::uint8_t> _frame) = 0;
    // Closes the connection once what was sent before has gone out. The service has already
    // forgotten the peer, so the transport must not report its disconnection back.
    virtual void Close(PeerId _peer) = 0;
};

} // namespace Tessik::Rooms
