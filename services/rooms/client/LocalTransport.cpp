/*
 * The client end of an in-process connection: sends go straight into the host, while incoming
 * events wait in flags and an inbox until Poll reports them in the order opened, data, closed.
 */
#include "services/rooms/client/LocalTransport.h"

#include "services/rooms/client/LocalRoomHost.h"

namespace Tessik::Rooms
{

LocalTransport::~LocalTransport()
{
    Close();
}

void LocalTransport::Open(TransportHandler& _handler)
{
    Close();
    handler = &_handler;
    closedByHost = false;
    peer = host.Attach(*this, address);
    opening = true;
}

void LocalTransport::Send(std::span<const std::uint8_t> _frame)
{
    if (peer != 0)
    {
        host.Deliver(peer, _frame);
    }
}

void LocalTransport::Close()
{
    if (peer != 0)
    {
        host.Detach(peer);
    }
    peer = 0;
    handler = nullptr;
    opening = false;
    inbox.clear();
}

void LocalTransport::Poll()
{
    if (handler == nullptr)
    {
        return;
    }
    host.Tick();
    if (opening)
    {
        opening = false;
        handler->TransportOpened();
    }
    // The handler is checked again because the previous callback may have called Close, which
    // clears it.
    if (handler != nullptr && !inbox.empty())
    {
        // Swapped out first: the handler may send, and the host then appends to the inbox.
        std::swap(inbox, delivering);
        handler->TransportReceived(delivering);
        delivering.clear();
    }
    if (handler != nullptr && closedByHost)
    {
        TransportHandler* notified = handler;
        // Cleared before the call, so the closure is reported once and the callback may call Open
        // again.
        handler = nullptr;
        notified->TransportClosed(DisconnectCause::ConnectionLost);
    }
}

} // namespace Tessik::Rooms
