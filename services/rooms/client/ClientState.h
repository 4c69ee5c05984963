#pragma once

#include <cstdint>

namespace Tessik::Rooms
{

enum class ClientState : std::uint8_t
{
    Disconnected,
    Connecting,        // the transport is opening
    Authenticating,    // connected, waiting for the server's welcome
    ConnectedToMaster, // ready for room operations
    Joining,
    Joined,
    Leaving,
};

} // namespace Tessik::Rooms
