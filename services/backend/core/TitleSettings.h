#pragma once

#include "services/backend/core/StatisticReset.h"

#include <map>
#include <string>

namespace Tessik::Backend
{

// What the backend knows of one title: the reset schedule of its statistics (a statistic not named
// here never resets) and its cloud script's Lua source.
struct TitleSettings
{
    std::map<std::string, ResetFrequency> statisticResets;
    std::string cloudScript;

    ResetFrequency ResetOf(const std::string& _statistic) const;
};

} // namespace Tessik::Backend
