/*
 * Writes times as UTC text and reads the system clock, both in milliseconds since 1970.
 */
#include "services/backend/core/TimeFormat.h"

#include <chrono>
#include <cstdio>

namespace Tessik::Backend
{

std::string FormatUtc(TimeMs _time)
{
    using namespace std::chrono;
    const sys_time<milliseconds> time{milliseconds(_time)};
    // Rounding down to the day, not toward zero, keeps the time of day from going negative before
    // 1970: -1 becomes 1969-12-31T23:59:59.999Z.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

TimeMs SystemNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace Tessik::Backend
