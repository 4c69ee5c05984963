#pragma once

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
    std::size_t maxRooms = 100000;
    // What all rooms together keep for late joiners (objects and buffered calls); each room also
    // buffers at most Limits::MaxBufferedBytesPerRoom of calls.
    std::size_t maxCachedBytes = 256u << 20;
};

} // namespace Tessik::Rooms
