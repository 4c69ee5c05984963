/*
 * Maintains the list of games heard for one application id and version, each identified by source
 * address and port. The revision moves only when the list or a shown name changes.
 */
#include "services/rooms/lan/HostedGames.h"

#include <algorithm>

namespace Tessik::Rooms
{

void HostedGames::Match(std::string_view _appId, std::string_view _gameVersion)
{
    if (appId == _appId && gameVersion == _gameVersion)
    {
        return;
    }
    appId = _appId;
    gameVersion = _gameVersion;
    Clear();
}

bool HostedGames::Heard(const BeaconMessage& _beacon, std::string_view _source,
                        std::chrono::steady_clock::time_point _now)
{
    if (_beacon.appId != appId || _beacon.gameVersion != gameVersion)
    {
        return false;
    }
    const auto known =
        std::ranges::find_if(games, [&](const HostedGame& _game)
                             { return _game.address.host == _source && _game.address.port == _beacon.port; });
    if (known != games.end())
    {
        // Renewing the time leaves the revision alone, or every repeated beacon would cause a
        // redraw.
        known->lastHeard = _now;
        if (known->hostName != _beacon.hostName)
        {
            known->hostName = _beacon.hostName;
            ++revision;
        }
        return true;
    }
    // Tested after the lookup, so games already listed are still renewed when the list is full.
    if (games.size() >= MaxGames)
    {
        return false;
    }
    games.push_back({{std::string(_source), _beacon.port}, _beacon.hostName, _now});
    ++revision;
    return true;
}

void HostedGames::Expire(std::chrono::steady_clock::time_point _now)
{
    // Strictly greater: a game heard exactly 4 seconds ago stays.
    if (std::erase_if(games, [&](const HostedGame& _game) { return _now - _game.lastHeard > Lifetime; }) > 0)
    {
        ++revision;
    }
}

void HostedGames::Clear()
{
    if (!games.empty())
    {
        games.clear();
        ++revision;
    }
}

} // namespace Tessik::Rooms
