/*
 * Checks that UTC text parses to an exact time point and that malformed text yields no value.
 */
#include "core/Online/Common/UtcTime.h"

#include <gtest/gtest.h>

namespace Quorvel::Core::Online
{
namespace
{

using namespace std::chrono;

TEST(UtcTimeTest, ReadsTheBackendsFormWithAndWithoutMilliseconds)
{
    const UtcTime expected = sys_days(year(2026) / December / 28) + hours(0) + milliseconds(123);
    EXPECT_EQ(ParseUtcTime("2026-12-28T00:00:00.123Z"), expected);
    EXPECT_EQ(ParseUtcTime("2026-12-28T00:00:00Z"), expected - milliseconds(123));
}

TEST(UtcTimeTest, RefusesAnyOtherText)
{
    // Besides missing parts, these cover calendar and clock ranges (month 13, 30 February, hour
    // 24), a fraction of two digits instead of three, and a space in place of the T.
    for (const char* text :
         {"", "2026-12-28", "2026-12-28T00:00:00", "2026-13-28T00:00:00Z", "2026-02-30T00:00:00Z",
          "2026-12-28T24:00:00Z", "2026-12-28T00:00:00.12Z", "2026-12-28 00:00:00Z", "x026-12-28T00:00:00Z"})
        EXPECT_FALSE(ParseUtcTime(text).has_value()) << text;
}

} // namespace
} // namespace Quorvel::Core::Online
