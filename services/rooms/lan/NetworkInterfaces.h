#pragma once

#include <asio.hpp>
#include <optional>
#include <vector>

namespace Tessik::Rooms
{

// This machine's IPv4 interfaces that are up.
struct Ipv4Interface
{
    asio::ip::address_v4 address;
    std::optional<asio::ip::address_v4> broadcast;
    bool loopback = false;
};

std::vector<Ipv4Interface> Ipv4Interfaces();

} // namespace Tessik::Rooms
