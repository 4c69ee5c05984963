#pragma once

#include <cstdint>
#include <map>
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

// The playable characters of the maker's library; this game has one.
enum class CharacterSelect : std::int32_t
{
    Default = 0,
};

struct CharacterProfile
{
    CharacterSelect characterName = CharacterSelect::Default;
    std::int32_t characterLevel = 1;
};

// The local player profile the rest of the game reads: built from the online profile and its
// read-only player data.
struct PlayerProfile
{
    std::string DisplayName;
    std::int32_t playerLevel = 0;
    // Built empty: no server-side function of this game records characters.
    std::map<CharacterSelect, CharacterProfile> characterProfiles;
    // Item name to count; nothing in this game fills it.
    std::map<std::string, std::int32_t> playerInventory;
    PlayerProfileProgressionData progressionData;
};

} // namespace Quorvel::Core::Engine
