/*
 * Carries frames between LocalTransport objects and a RoomService in the same process. Attach
 * gives a transport its peer id, Deliver decodes what it sends, and the service answers through
 * Send and Close, which fill the transport's inbox or set its flags at once. The connections map
 * is the shared state: an id missing from it is gone, and calls for it do nothing.
 */
#include "services/rooms/client/LocalRoomHost.h"

#include "services/rooms/client/LocalTransport.h"
#include "services/rooms/protocol/ReadFrames.h"

namespace Tessik::Rooms
{

LocalRoomHost::LocalRoomHost(ServerConfig _config, Clock _clock)
    : clock(std::move(_clock)), service(std::move(_config), *this)
{
}

LocalRoomHost::~LocalRoomHost()
{
    for (auto& [id, connection] : connections)
    {
        // With peer at 0, a transport's later Send or Close no longer calls into this host.
        connection.transport->peer = 0;
        connection.transport->closedByHost = true;
    }
}

std::unique_ptr<Transport> LocalRoomHost::NewTransport(std::string _address)
{
    return std::make_unique<LocalTransport>(*this, std::move(_address));
}

void LocalRoomHost::Tick()
{
    service.Tick(clock());
}

PeerId LocalRoomHost::Attach(LocalTransport& _transport, std::string _address)
{
    const PeerId id = nextPeer++;
    // Registered before Connect, so a frame the service sends during that call finds an inbox.
    connections[id].transport = &_transport;
    service.Connect(id, std::move(_address), clock());
    return id;
}

void LocalRoomHost::Deliver(PeerId _peer, std::span<const std::uint8_t> _bytes)
{
    const auto it = connections.find(_peer);
    if (it == connections.end())
    {
        return;
    }
    // The service may close this connection while handling a payload; stop reading it then.
    ReadFrames(
        it->second.decoder, _bytes, [&] { return connections.contains(_peer); },
        [&](std::span<const std::uint8_t> _payload) { service.Receive(_peer, _payload, clock()); },
        [&](DisconnectCause _cause, const char* _reason) { service.Drop(_peer, _cause, _reason, clock()); });
}

void LocalRoomHost::Detach(PeerId _peer)
{
    // Erased first, so frames sent to this peer during Disconnect are dropped.
    if (connections.erase(_peer) > 0)
    {
        service.Disconnect(_peer, clock());
    }
}

void LocalRoomHost::Send(PeerId _peer, std::span<const std::uint8_t> _frame)
{
    if (const auto it = connections.find(_peer); it != connections.end())
    {
        auto& inbox = it->second.transport->inbox;
        inbox.insert(inbox.end(), _frame.begin(), _frame.end());
    }
}

void LocalRoomHost::Close(PeerId _peer)
{
    if (const auto it = connections.find(_peer); it != connections.end())
    {
        it->second.transport->closedByHost = true;
        it->second.transport->peer = 0;
        connections.erase(it);
    }
}

} // namespace Tessik::Rooms
