#pragma once

#include "core/Online/Common/OnlinePlayerProfile.h"
#include "core/Online/Common/UtcTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvel::Core::Online
{

// One row of a ranking. Position counts from 0, as the service numbers it; screens add their offset.
struct LeaderboardEntry
{
    LeaderboardEntry(OnlinePlayerProfile _profile, std::string _displayName, std::int32_t _statValue,
                     std::int32_t _position)
        : Profile(std::move(_profile)), DisplayName(std::move(_displayName)), StatValue(_statValue),
          Position(_position)
    {
    }

    OnlinePlayerProfile Profile; // only DisplayName and AvatarUrl
    std::string DisplayName;     // "Nameless" when the service has none
    std::int32_t StatValue = 0;
    std::int32_t Position = 0;
};

// A ranking of one statistic: a page from a start position, or the rows around the player (start 0).
struct Leaderboard
{
    Leaderboard(std::string _statName, std::int32_t _startPosition,
                std::vector<LeaderboardEntry> _leaderboardEntries, std::optional<UtcTime> _nextReset)
        : StatName(std::move(_statName)), StartPosition(_startPosition),
          LeaderboardEntries(std::move(_leaderboardEntries)), NextReset(_nextReset)
    {
    }

    std::string StatName;
    std::int32_t StartPosition = 0;
    std::vector<LeaderboardEntry> LeaderboardEntries;
    std::optional<UtcTime> NextReset;
};

} // namespace Quorvel::Core::Online
