#pragma once

#include "services/rooms/lan/BeaconSocket.h"
#include "services/rooms/lan/HostPort.h"
#include "services/rooms/server/TcpServer.h"

#include <chrono>
#include <string>
#include <vector>

namespace Tessik::Rooms
{

// A room service hosted by a game for the local network: the TCP server on the listen address (every
// address by default) and the beacon that announces it. It serves from construction until destroyed;
// going, it tells every client the server shuts down.
class LanHost
{
public:
    // Throws asio::system_error when the address cannot be listened on (or is no address).
    LanHost(const HostPort& _listen, const asio::ip::udp::endpoint& _beaconTarget, ServerConfig _config);
    ~LanHost();
    LanHost(const LanHost&) = delete;
    LanHost& operator=(const LanHost&) = delete;

    std::uint16_t Port() const { return server.Port(); }
    // Where this machine's own game connects.
    HostPort LocalAddress() const;
    // Where the other machines reach it: each non-loopback IPv4 address when listening on every
    // address (the loopback address when there is none), else the listen address.
    std::vector<HostPort> Addresses() const;

    // The beacon, once a second, on the caller's thread: when it is due, send the game's current
    // description (its port is filled in here).
    bool BeaconDue(std::chrono::steady_clock::time_point _now) const { return beacon.Due(_now); }
    void SendBeacon(std::chrono::steady_clock::time_point _now, BeaconMessage _beacon);

private:
    asio::ip::address listenAddress;
    TcpServer server;
    BeaconSender beacon;
};

} // namespace Tessik::Rooms
