#pragma once

#include "services/rooms/lan/Beacon.h"
#include "services/rooms/lan/HostPort.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tessik::Rooms
{

// A game hosted on the local network, as its beacon announced it.
struct HostedGame
{
    HostPort address; // the beacon's source, with the port it names
    std::string hostName;
    std::chrono::steady_clock::time_point lastHeard;
};

// The games the beacons of the local network announce, for one application id and game version (the
// pair the room service matches players by): at most MaxGames, each dropped once it has not been heard
// for Lifetime. Beacons are outside input, so a full list takes no newcomer until one expires: a flood
// of made-up hosts cannot push out a game already listed.
class HostedGames
{
public:
    static constexpr std::size_t MaxGames = 8;
    static constexpr std::chrono::seconds Lifetime{4};

    // The games of this application and version only.
    void Match(std::string_view _appId, std::string_view _gameVersion);
    // A beacon from _source; false when it is for another game or version, or the list is full.
    bool Heard(const BeaconMessage& _beacon, std::string_view _source,
               std::chrono::steady_clock::time_point _now);
    void Expire(std::chrono::steady_clock::time_point _now);
    void Clear();

    const std::vector<HostedGame>& Games() const { return games; }
    // Changes whenever a game is added, renamed or dropped (a screen redraws only then).
    std::uint64_t Revision() const { return revision; }

private:
    std::string appId;
    std::string gameVersion;
    std::vector<HostedGame> games;
    std::uint64_t revision = 0;
};

} // namespace Tessik::Rooms
