/*
 * Names the online services, each with a fixed 32-bit value.
 */
#pragma once

#include <cstdint>

namespace Quorvel::Core::Online
{

enum class OnlineServiceEnum : std::int32_t
{
    XboxLive = 0,
    PlayFab = 1,
};

} // namespace Quorvel::Core::Online
