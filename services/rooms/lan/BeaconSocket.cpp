/*
 * Beacons go out over a non-blocking UDP socket to a target list fixed at construction, and the
 * listening end drains arrived datagrams into a HostedGames list. A caller asks Due before Send,
 * since Send itself doesn't check the interval, and calls Poll regularly even when nothing
 * arrives, because Poll also expires old games.
 */
#include "services/rooms/lan/BeaconSocket.h"

#include "services/rooms/lan/NetworkInterfaces.h"

#include <algorithm>

namespace Tessik::Rooms
{

BeaconSender::BeaconSender(const asio::ip::udp::endpoint& _target)
    : socket(io, asio::ip::udp::v4()), targets{_target}
{
    socket.non_blocking(true);
    if (_target.address() == asio::ip::address_v4::broadcast())
    {
        socket.set_option(asio::socket_base::broadcast(true));
        for (const Ipv4Interface& network : Ipv4Interfaces())
        {
            if (!network.broadcast)
            {
                continue;
            }
            const asio::ip::udp::endpoint each(*network.broadcast, _target.port());
            // Two interfaces on one network share a broadcast address, which must be listed once
            // or each beacon would go there twice.
            if (std::ranges::find(targets, each) == targets.end())
            {
                targets.push_back(each);
            }
        }
    }
}

void BeaconSender::Send(std::chrono::steady_clock::time_point _now, const BeaconMessage& _beacon)
{
    // Set before Encode, which may throw: a message that can't be encoded is then retried after
    // Interval, not on every frame.
    nextSend = _now + Interval;
    const std::vector<std::uint8_t> datagram = _beacon.Encode();
    for (const auto& target : targets)
    {
        asio::error_code ignored; // a network without a route now may have one at the next beacon
        socket.send_to(asio::buffer(datagram), target, 0, ignored);
    }
}

BeaconListener::BeaconListener(const asio::ip::udp::endpoint& _beaconAddress) : socket(io)
{
    const asio::ip::udp::endpoint bound(_beaconAddress.address().is_loopback() ? _beaconAddress.address()
                                                                               : asio::ip::address_v4::any(),
                                        _beaconAddress.port());
    // Opened here and not by the constructor of the socket, because reuse_address has to be set
    // between open and bind.
    socket.open(bound.protocol());
    // Several games on one machine may listen at once.
    socket.set_option(asio::socket_base::reuse_address(true));
    socket.bind(bound);
    socket.non_blocking(true);
}

void BeaconListener::Poll(HostedGames& _games, std::chrono::steady_clock::time_point _now)
{
    for (int i = 0; i < MaxDatagramsPerPoll; ++i)
    {
        asio::ip::udp::endpoint source;
        asio::error_code error;
        const std::size_t size = socket.receive_from(asio::buffer(buffer), source, 0, error);
        if (error == asio::error::would_block || error == asio::error::try_again)
        {
            break;
        }
        if (error)
        {
            // A failed read still counts towards MaxDatagramsPerPoll, so a lasting error can't
            // hold the loop.
            continue; // an error queued on the socket (an unreachable port) says nothing of the next datagram
        }
        if (const auto beacon = BeaconMessage::Decode(std::span(buffer).first(size)))
        {
            _games.Heard(*beacon, source.address().to_string(), _now);
        }
    }
    // Expiry comes after reading, so a beacon that waited in the queue through a long frame renews
    // its game before ages are judged.
    _games.Expire(_now);
}

} // namespace Tessik::Rooms
