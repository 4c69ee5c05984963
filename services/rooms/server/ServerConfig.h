#pragma once

#include "services/rooms/server/FairBudget.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Tessik::Rooms
{

struct ServerConfig
{
    // The region text reported to clients on connection.
    std::string region = "local";
    // Application ids allowed to connect; empty accepts any non-empty id.
    std::vector<std::string> allowedAppIds;
    // Per-connection token bucket: sustained messages per second and the burst above it.
    double messagesPerSecond = 200;
    double messageBurst = 400;
    // Server-wide budgets, each shared out per address (IPv4 host, IPv6 /64) and per connection so
    // that one client cannot take them from everyone. A room counts against its creator until it
    // goes (even once the creator has left), an inactive place against the player who left it, a
    // cached frame against its sender.
    FairShares rooms{.total = 100000, .perAddress = 2000, .perConnection = 20};
    FairShares inactivePlaces{.total = 100000, .perAddress = 2000, .perConnection = 20};
    // What rooms keep for late joiners (objects and buffered calls); each room also buffers at most
    // Limits::MaxBufferedBytesPerRoom of calls.
    FairShares cachedBytes{.total = 256u << 20, .perAddress = 16u << 20, .perConnection = 4u << 20};
};

} // namespace Tessik::Rooms
