/*
 * Gives names to the keys under which player data arrives, so that PlayerDataRules can look values
 * up in the fetched map. The texts must match the service's keys exactly, including letter case,
 * because the map compares them as plain strings.
 */
#pragma once

namespace Quorvel::Core::Online
{

// The read-only player-data keys the library knows. The game reads playerLevel and the six
// progression keys; the server-side functions may write any of them.
struct PlayFabPlayerDataNames
{
    static constexpr const char* Version = "version";
    static constexpr const char* VersionNumber = "versionNumber";
    static constexpr const char* GameMode = "gameMode";
    // Read through LevelOf, so a fraction is accepted and rounded down.
    static constexpr const char* PlayerLevel = "playerLevel";
    static constexpr const char* PlayerProgress = "playerProgress";
    // The key is shorter than the constant's name; only the text takes part in a lookup.
    static constexpr const char* TotalDarkMatterCollected = "totalDarkMatter";
    static constexpr const char* LastDarMatterCollected = "lastDarkMatterCollected";
    static constexpr const char* TotalNPCKilled = "totalNPCKilled";
    static constexpr const char* LastNPCKills = "lastNPCKills";
    static constexpr const char* TotalAntagonistKilled = "totalAntagonistKilled";
    static constexpr const char* LastAntagonistKills = "lastAntagonistKills";
    static constexpr const char* LastScore = "lastScore";
    static constexpr const char* TotalElapseTime = "totalElapseTime";
    static constexpr const char* LastElapseTime = "lastElapseTime";
    static constexpr const char* LastLevelCompleted = "lastLevelCompleted";
    static constexpr const char* LastLevelCompletedTimeStamp = "lastLevelCompletedTimeStamp";
    static constexpr const char* ProgressionLevel = "progressionLevel";
    // This key ends in "Id", while the level keys below end in "ID". Making them alike would stop
    // the lookup from finding the value.
    static constexpr const char* ProgressionSetID = "progressionSetId";
    static constexpr const char* ProgressionPreviousLevelID = "progressionPreviousLevelID";
    static constexpr const char* ProgressionCurrentLevelID = "progressionCurrentLevelID";
    static constexpr const char* ProgressionNextLevelID = "progressionNextLevelID";
    // Read through FlagOf: "true" in any letter case counts as cleared, any other text as not
    // cleared.
    static constexpr const char* ProgressionCurrentLevelCleared = "progressionCurrentLevelCleared";
    // Read through WholeNumberOf, which gives 0 for a text such as "1.5".
    static constexpr const char* ProgressionVersion = "progressionVersion";
};

} // namespace Quorvel::Core::Online
