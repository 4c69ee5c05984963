#pragma once

#include "services/rooms/client/Player.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tessik::Rooms
{

// The room this client is in, kept up to date from the server's notifications.
struct RoomInfo
{
    std::string name;
    std::uint8_t maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    std::int32_t masterClientId = 0;
    std::string scene;           // the scene the master last loaded for the room; empty until then
    std::vector<Player> players; // in actor order, inactive places included

    // Active players only: a place kept for a rejoin is not someone to play against.
    int PlayerCount() const;
    const Player* FindPlayer(std::int32_t _actorNumber) const;
};

} // namespace Tessik::Rooms
