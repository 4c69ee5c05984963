/*
 * Pins down the exact texts the UI shows for durations and decimal numbers, with edge cases given
 * as tables of input and expected text.
 */
#include "game/UI/Text/UITextFormat.h"

#include <gtest/gtest.h>
#include <limits>

namespace Quorvel::Game::Tessik::UI
{
namespace
{

TEST(UITextFormatTest, MinutesSecondsIsTwoDigitMinutesAndSecondsOfTheSpan)
{
    // Seconds are cut off, not rounded, and minutes wrap at the hour: 3675 s is 61 min 15 s and
    // shows as 01:15. Negative and NaN spans show as zero.
    const struct
    {
        double seconds;
        const char* text;
    } cases[] = {
        {75, "01:15"},
        {0, "00:00"},
        {59.99, "00:59"},
        {600, "10:00"},
        {3675, "01:15"},
        {-3, "00:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(UITextFormat::MinutesSeconds(c.seconds), c.text) << c.seconds;
    }
}

TEST(UITextFormatTest, GameAndRoundTimesShowUnpaddedMinutesAndSeconds)
{
    EXPECT_EQ(UITextFormat::GameTime("Time", 75), "Time - 1m:15s");
    EXPECT_EQ(UITextFormat::GameTime("Time", 5), "Time - 0m:5s");
    EXPECT_EQ(UITextFormat::RoundTime(45.5), "0m:45s");
    EXPECT_EQ(UITextFormat::RoundTime(125.9), "2m:5s");
}

TEST(UITextFormatTest, UpToTwoDecimalsDropsTrailingZeros)
{
    // Values are rounded before zeros are dropped, so 1.999 becomes 2.00 and then "2". -0.001 must
    // lose its sign too.
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {37.75, "37.75"}, {20, "20"}, {0, "0"}, {0.1, "0.1"}, {2.005, "2"}, {1.999, "2"}, {-0.001, "0"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(UITextFormat::UpToTwoDecimals(c.value), c.text) << c.value;
    }
}

} // namespace
} // namespace Quorvel::Game::Tessik::UI
