/*
 * Pins how player data stored as strings becomes typed values: a level by rounding down, a flag by
 * a caseless match, and a whole profile assembled from a key-value map. Text that cannot be read
 * gives zero or false rather than an error.
 */
#include "core/Online/Profile/PlayerDataRules.h"

#include <gtest/gtest.h>

namespace Quorvel::Core::Online
{
namespace
{

TEST(PlayerDataRulesTest, LevelIsTheDecimalNumberRoundedDownElseZero)
{
    // -1.5 gives -2, so rounding goes towards minus infinity and does not just cut the fraction.
    // The whole text must be a number: a space at either end or a decimal comma gives 0. Exponents
    // are read, so 2e3 is 2000, but 1e12 does not fit 32 bits and gives 0.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"3", 3},   {"3.7", 3}, {"0.99", 0}, {"-1.5", -2},  {"12", 12},
        {"", 0},    {"abc", 0}, {"3,7", 0},  {"3.7 ", 0},   {" 3", 0},
        {"nan", 0}, {"inf", 0}, {"1e12", 0}, {"2e3", 2000}, {"2147483647", 2147483647},
    };
    for (const auto& [text, level] : cases)
        EXPECT_EQ(PlayerDataRules::LevelOf(text), level) << '"' << text << '"';
}

TEST(PlayerDataRulesTest, FlagIsTrueInAnyLetterCaseOnly)
{
    for (const char* text : {"true", "TRUE", "True", "tRuE"})
        EXPECT_TRUE(PlayerDataRules::FlagOf(text)) << text;
    for (const char* text : {"false", "1", "yes", "", "true ", "truex", "tru"})
        EXPECT_FALSE(PlayerDataRules::FlagOf(text)) << text;
}

TEST(PlayerDataRulesTest, LocalProfileReadsTheSevenKeysAndDefaultsTheAbsentOnes)
{
    OnlinePlayerProfile online;
    online.DisplayName = "Ann";
    online.PlayerData = {{"playerLevel", "3.7"},
                         {"progressionSetId", "tessik-wins"},
                         {"progressionCurrentLevelID", "level-3"},
                         {"progressionCurrentLevelCleared", "TRUE"},
                         {"progressionVersion", "x1"},
                         {"lastScore", "99"}};
    const auto profile = PlayerDataRules::LocalProfile(online);
    EXPECT_EQ(profile.DisplayName, "Ann");
    EXPECT_EQ(profile.playerLevel, 3);
    const auto& progression = profile.progressionData;
    EXPECT_EQ(progression.SetID, "tessik-wins");
    EXPECT_EQ(progression.CurrentID, "level-3");
    // The map holds no entry for this ID or the next one, and absence stays distinct from an empty
    // string.
    EXPECT_FALSE(progression.PreviousLevelID.has_value());
    EXPECT_FALSE(progression.NextLevelID.has_value());
    EXPECT_TRUE(progression.IsCurrentLevelCleared);
    EXPECT_EQ(progression.ProgressionVersion, 0); // not a whole number

    const auto empty = PlayerDataRules::LocalProfile(OnlinePlayerProfile{});
    EXPECT_EQ(empty.playerLevel, 0);
    EXPECT_FALSE(empty.progressionData.IsCurrentLevelCleared);
    EXPECT_FALSE(empty.progressionData.SetID.has_value());
}

} // namespace
} // namespace Quorvel::Core::Online
