#pragma once

#include "services/backend/storage/StorageRecords.h"

#include <optional>
#include <string_view>

namespace Tessik::Backend
{

enum class ResetFrequency
{
    Never,
    Hour,
    Day,
    Week, // weeks start on Monday, 00:00 UTC
    Month
};

// A statistic's version is the number of its reset period; values of older versions read as reset,
// so a reset costs nothing when it happens.
struct StatisticPeriod
{
    std::int64_t version = 0;
    std::optional<TimeMs> nextReset;

    static StatisticPeriod At(ResetFrequency _frequency, TimeMs _now);
};

std::optional<ResetFrequency> ResetFrequencyNamed(std::string_view _name);

} // namespace Tessik::Backend
