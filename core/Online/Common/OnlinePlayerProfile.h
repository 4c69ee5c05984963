#pragma once

#include "core/Online/Common/UtcTime.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Quorvel::Core::Online
{

struct OnlinePlayerProfileStat
{
    std::string Name;
    std::int32_t Value = 0;
};

// A player as the online service knows them. DisplayName is empty while the service has none.
struct OnlinePlayerProfile
{
    std::string OnlineId;
    std::optional<std::string> AvatarUrl;
    std::string DisplayName;
    std::map<std::string, OnlinePlayerProfileStat> Stats;
    std::optional<UtcTime> Created;
    std::optional<UtcTime> LastLogin;
    std::map<std::string, std::string> PlayerData;
};

} // namespace Quorvel::Core::Online
