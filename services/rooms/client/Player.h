#pragma once

#include <cstdint>
#include <string>

namespace Tessik::Rooms
{

// A player of the current room as this client knows it.
struct Player
{
    std::int32_t actorNumber = 0;
    std::string nickName;
    bool isInactive = false; // left keeping its place; may rejoin
    bool isLocal = false;
    bool isMasterClient = false;
};

} // namespace Tessik::Rooms
