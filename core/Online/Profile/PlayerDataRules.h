#pragma once

#include "core/Engine/Profile/PlayerProfile.h"
#include "core/Online/Common/OnlinePlayerProfile.h"

#include <cstdint>
#include <string_view>

namespace Quorvel::Core::Online
{

// How the read-only player data's texts become the local profile's values.
struct PlayerDataRules
{
    // A decimal number with a point as separator (the C locale: the game runs in it), rounded down;
    // 0 for a text that is not a number or falls outside the 32-bit range.
    static std::int32_t LevelOf(std::string_view _text);
    // "true" in any letter case.
    static bool FlagOf(std::string_view _text);
    // A whole number, else 0.
    static std::int32_t WholeNumberOf(std::string_view _text);

    // The local profile from the online profile and its player data.
    static Engine::PlayerProfile LocalProfile(const OnlinePlayerProfile& _onlinePlayerProfile);
};

} // namespace Quorvel::Core::Online
