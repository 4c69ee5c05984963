#pragma once

#include "services/rooms/lan/Beacon.h"
#include "services/rooms/lan/HostedGames.h"

#include <array>
#include <asio.hpp>
#include <chrono>
#include <vector>

namespace Tessik::Rooms
{

// Both ends of the beacon run on the caller's thread, polled once a frame; neither ever blocks.

// Sends a beacon a second to the beacon address and port. The broadcast address 255.255.255.255 also
// means the broadcast address of every IPv4 interface, so the beacon leaves by each network.
class BeaconSender
{
public:
    static constexpr std::chrono::seconds Interval{1};

    // Throws asio::system_error when no UDP socket can be opened.
    explicit BeaconSender(const asio::ip::udp::endpoint& _target);

    // Whether the interval has passed since the last beacon.
    bool Due(std::chrono::steady_clock::time_point _now) const { return _now >= nextSend; }
    // Sends _beacon (encoded, so it throws std::invalid_argument as Encode does); a network that
    // refuses it is tried again at the next.
    void Send(std::chrono::steady_clock::time_point _now, const BeaconMessage& _beacon);

private:
    asio::io_context io;
    asio::ip::udp::socket socket;
    std::vector<asio::ip::udp::endpoint> targets;
    std::chrono::steady_clock::time_point nextSend{};
};

// Hears the beacons on a UDP port. Bound to the loopback address when the beacon address is one
// (tests, one machine), else to every address.
class BeaconListener
{
public:
    // At most this many datagrams are read per poll, so a flood costs a bounded time per frame.
    static constexpr int MaxDatagramsPerPoll = 32;

    // Throws asio::system_error when the port cannot be bound.
    explicit BeaconListener(const asio::ip::udp::endpoint& _beaconAddress);

    // Reads what arrived into _games and drops the games no longer heard.
    void Poll(HostedGames& _games, std::chrono::steady_clock::time_point _now);

private:
    asio::io_context io;
    asio::ip::udp::socket socket;
    // One byte more than a beacon may have: a longer datagram arrives cut and is refused for its size.
    std::array<std::uint8_t, BeaconMessage::MaxSize + 1> buffer{};
};

} // namespace Tessik::Rooms
