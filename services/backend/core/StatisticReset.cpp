/*
 * Turns a moment into the number of its reset period and the start of the next one, so that
 * comparing two version numbers tells whether a reset lies between them. Periods are counted in
 * UTC from the one holding 1970-01-01, which is number 0.
 */
#include "services/backend/core/StatisticReset.h"

#include <chrono>

namespace Tessik::Backend
{
namespace
{

constexpr TimeMs hourMs = 3'600'000;
constexpr TimeMs dayMs = 24 * hourMs;
// 1970-01-01 was a Thursday; Monday-based weeks start three days earlier.
constexpr TimeMs weekOffsetMs = 3 * dayMs;

std::int64_t FloorDiv(std::int64_t _value, std::int64_t _divisor)
{
    // C++ division rounds toward zero, so times before 1970 need one less: -1 ms over an hour
    // gives 0 - 1 = -1.
    return _value / _divisor - ((_value % _divisor != 0) && ((_value < 0) != (_divisor < 0)) ? 1 : 0);
}

} // namespace

StatisticPeriod StatisticPeriod::At(ResetFrequency _frequency, TimeMs _now)
{
    using namespace std::chrono;
    switch (_frequency)
    {
    case ResetFrequency::Never:
        return {0, std::nullopt};
    case ResetFrequency::Hour:
    {
        const auto version = FloorDiv(_now, hourMs);
        return {version, (version + 1) * hourMs};
    }
    case ResetFrequency::Day:
    {
        const auto version = FloorDiv(_now, dayMs);
        return {version, (version + 1) * dayMs};
    }
    case ResetFrequency::Week:
    {
        // Time 0 gives version 3 / 7 = 0 and a next reset at 7 - 3 = 4 days, Monday 1970-01-05.
        const auto version = FloorDiv(_now + weekOffsetMs, 7 * dayMs);
        return {version, (version + 1) * 7 * dayMs - weekOffsetMs};
    }
    case ResetFrequency::Month:
    {
        const year_month_day date{floor<days>(sys_time<milliseconds>(milliseconds(_now)))};
        const auto version = (static_cast<int>(date.year()) - 1970) * 12 +
                             static_cast<int>(static_cast<unsigned>(date.month())) - 1;
        // Added to the first of the month, one month carries December into the next January and
        // never lands on a missing day.
        const sys_days next{(date.year() / date.month() / 1) + months(1)};
        return {version, duration_cast<milliseconds>(next.time_since_epoch()).count()};
    }
    }
    return {};
}

std::optional<ResetFrequency> ResetFrequencyNamed(std::string_view _name)
{
    if (_name == "Never")
        return ResetFrequency::Never;
    if (_name == "Hour")
        return ResetFrequency::Hour;
    if (_name == "Day")
        return ResetFrequency::Day;
    if (_name == "Week")
        return ResetFrequency::Week;
    if (_name == "Month")
        return ResetFrequency::Month;
    return std::nullopt;
}

} // namespace Tessik::Backend
