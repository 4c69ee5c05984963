#pragma once

#include "services/rooms/protocol/Types.h"

#include <cstdint>
#include <span>

namespace Tessik::Rooms
{

// What a transport reports, always from inside Transport::Poll and so on the polling thread.
class TransportHandler
{
public:
    virtual void TransportOpened() = 0;
    virtual void TransportReceived(std::span<const std::uint8_t> _bytes) = 0;
    virtual void TransportClosed(DisconnectCause _cause) = 0;

protected:
    ~TransportHandler() = default;
};

// A byte pipe to the room service, driven by polling: nothing happens between two polls except
// what the operating system buffers, so the client needs no thread of its own.
class Transport
{
public:
    virtual ~Transport() = default;
    // Starts connecting; success or failure is reported by a later Poll.
    virtual void Open(TransportHandler& _handler) = 0;
    virtual void Send(std::span<const std::uint8_t> _frame) = 0;
    // Closes at once; the handler hears nothing more of this connection.
    virtual void Close() = 0;
    virtual void Poll() = 0;
    // Points the next Open at another node ("host:port", as a redirect names it); false when this
    // transport cannot go there.
    virtual bool Retarget(std::string_view _address) = 0;
    // Points the next Open back at the address it was made with.
    virtual void ReturnHome() = 0;
};

} // namespace Tessik::Rooms
