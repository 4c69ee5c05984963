#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvel::Core::Engine
{

// Where the player stands in the title's progression, as the server-side functions record it.
struct PlayerProfileProgressionData
{
    std::optional<std::string> SetID;
    std::optional<std::string> PreviousLevelID;
    std::optional<std::string> CurrentID;
    std::optional<std::string> NextLevelID;
    bool IsCurrentLevelCleared = false;
    std::int32_t ProgressionVersion = 0;
};

// The local player profile the rest of the game reads: built from the online profile and its
// read-only player data.
struct PlayerProfile
{
    std::string DisplayName;
    std::int32_t playerLevel = 0;
    PlayerProfileProgressionData progressionData;
};

} // namespace Quorvel::Core::Engine
