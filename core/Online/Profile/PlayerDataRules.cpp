/*
 * Converts the fetched player data texts into a local Engine::PlayerProfile. LocalProfile looks up
 * each key and passes its text to the matching parser. The parsers do not report errors: unusable
 * text becomes 0 or false, while a missing key is handled before any parser is called.
 */
#include "core/Online/Profile/PlayerDataRules.h"

#include "core/Online/Profile/PlayFabPlayerDataNames.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace Quorvel::Core::Online
{
namespace
{

// The pointer leads into the map, so it is valid only while that entry exists. Null means the key
// is missing, which differs from an empty text.
const std::string* Find(const std::map<std::string, std::string>& _data, const char* _key)
{
    const auto found = _data.find(_key);
    return found == _data.end() ? nullptr : &found->second;
}

std::optional<std::string> TextOf(const std::map<std::string, std::string>& _data, const char* _key)
{
    const auto* value = Find(_data, _key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

} // namespace

std::int32_t PlayerDataRules::LevelOf(std::string_view _text)
{
    double value = 0;
    const char* last = _text.data() + _text.size();
    const auto [end, error] = std::from_chars(_text.data(), last, value);
    // The whole text must be used up, so "7 " gives 0. from_chars also accepts "inf" and "nan",
    // which is why the value must be finite.
    if (error != std::errc() || end != last || !std::isfinite(value))
        return 0;
    // Rounds towards minus infinity: "7.9" gives 7 and "-0.5" gives -1.
    const double level = std::floor(value);
    // Checked before the cast, because converting a double outside the target's range is undefined
    // behaviour.
    if (level < std::numeric_limits<std::int32_t>::min() || level > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(level);
}

bool PlayerDataRules::FlagOf(std::string_view _text)
{
    constexpr std::string_view truth = "true";
    // Lengths are compared too, so "TRUE" matches but "true " does not. The cast is needed because
    // tolower is undefined for negative char values.
    return std::ranges::equal(
        _text, truth, [](char _a, char _b) { return std::tolower(static_cast<unsigned char>(_a)) == _b; });
}

std::int32_t PlayerDataRules::WholeNumberOf(std::string_view _text)
{
    std::int32_t value = 0;
    const char* last = _text.data() + _text.size();
    const auto [end, error] = std::from_chars(_text.data(), last, value);
    // Stricter than LevelOf: "12" gives 12, but "12.0" gives 0 because parsing stops at the point.
    // A number too large for 32 bits gives 0 as well.
    return error == std::errc() && end == last ? value : 0;
}

Engine::PlayerProfile PlayerDataRules::LocalProfile(const OnlinePlayerProfile& _onlinePlayerProfile)
{
    const auto& data = _onlinePlayerProfile.PlayerData;
    Engine::PlayerProfile profile;
    profile.DisplayName = _onlinePlayerProfile.DisplayName;
    // Without the key, playerLevel keeps the default of a new PlayerProfile; the flag and version
    // below work the same way.
    if (const auto* level = Find(data, PlayFabPlayerDataNames::PlayerLevel))
        profile.playerLevel = LevelOf(*level);
    auto& progression = profile.progressionData;
    // The ids are always assigned: a missing key gives no value, an empty text gives an empty id.
    progression.SetID = TextOf(data, PlayFabPlayerDataNames::ProgressionSetID);
    progression.PreviousLevelID = TextOf(data, PlayFabPlayerDataNames::ProgressionPreviousLevelID);
    progression.CurrentID = TextOf(data, PlayFabPlayerDataNames::ProgressionCurrentLevelID);
    progression.NextLevelID = TextOf(data, PlayFabPlayerDataNames::ProgressionNextLevelID);
    if (const auto* cleared = Find(data, PlayFabPlayerDataNames::ProgressionCurrentLevelCleared))
        progression.IsCurrentLevelCleared = FlagOf(*cleared);
    if (const auto* version = Find(data, PlayFabPlayerDataNames::ProgressionVersion))
        progression.ProgressionVersion = WholeNumberOf(*version);
    return profile;
}

} // namespace Quorvel::Core::Online
