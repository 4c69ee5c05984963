/*
 * Joins the TCP server to the beacon that announces it and works out the addresses to reach it by.
 * Ports are read from the server, not from the requested address, where 0 may stand for any free
 * port.
 */
#include "services/rooms/lan/LanHost.h"

#include "services/rooms/lan/NetworkInterfaces.h"

namespace Tessik::Rooms
{

LanHost::LanHost(const HostPort& _listen, const asio::ip::udp::endpoint& _beaconTarget, ServerConfig _config)
    : listenAddress(asio::ip::make_address(_listen.host)),
      server({listenAddress, _listen.port}, std::move(_config)), beacon(_beaconTarget)
{
}

LanHost::~LanHost()
{
    server.Stop();
    server.Join();
}

void LanHost::SendBeacon(std::chrono::steady_clock::time_point _now, BeaconMessage _beacon)
{
    _beacon.port = Port();
    beacon.Send(_now, _beacon);
}

HostPort LanHost::LocalAddress() const
{
    if (!listenAddress.is_unspecified())
    {
        return {listenAddress.to_string(), Port()};
    }
    return {listenAddress.is_v6() ? "::1" : "127.0.0.1", Port()};
}

std::vector<HostPort> LanHost::Addresses() const
{
    if (!listenAddress.is_unspecified())
    {
        return {LocalAddress()};
    }
    std::vector<HostPort> addresses;
    for (const Ipv4Interface& network : Ipv4Interfaces())
    {
        if (!network.loopback)
        {
            addresses.push_back({network.address.to_string(), Port()});
        }
    }
    // Keeps the result from ever being empty.
    if (addresses.empty())
    {
        addresses.push_back(LocalAddress());
    }
    return addresses;
}

} // namespace Tessik::Rooms
