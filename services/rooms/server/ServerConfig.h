#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Rooms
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
    std::size_t maxRooms = 100000;
};

} // namespace Rooms
