/*
 * Linear scans over the room's player list that leave it unchanged.
 */
#include "services/rooms/client/RoomInfo.h"

#include <algorithm>

namespace Tessik::Rooms
{

int RoomInfo::PlayerCount() const
{
    return static_cast<int>(
        std::count_if(players.begin(), players.end(), [](const Player& p) { return !p.isInactive; }));
}

const Player* RoomInfo::FindPlayer(std::int32_t _actorNumber) const
{
    const auto it = std::find_if(players.begin(), players.end(),
                                 [&](const Player& p) { return p.actorNumber == _actorNumber; });
    // The pointer aims into players, so adding or removing a player can leave it dangling.
    return it == players.end() ? nullptr : &*it;
}

} // namespace Tessik::Rooms
