/*
 * Gives a sign-in's outcome as a 32-bit number, zero for success.
 */
#pragma once

#include <cstdint>

namespace Quorvel::Core::Online
{

enum class LoginResult : std::int32_t
{
    Success = 0,
    Fail = 1,
};

} // namespace Quorvel::Core::Online
