#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvel::Core::Online::Multiplayer
{

// The room settings of the online flow, a settings asset the lobby scene sets on PhotonManager.
struct PhotonConfig
{
    // The most players a room created by automatic matchmaking may hold.
    std::uint8_t MaxRoomSize = 2;
    // The number of players in a room at which a game starts.
    std::uint8_t MinPlayerToStart = 2;
    // The game scenes automatic matchmaking draws one from at random.
    std::vector<std::string> PlayList;
};

} // namespace Quorvel::Core::Online::Multiplayer
