/*
 * Lets profile handlers tell an online profile from a local one.
 */
#pragma once

#include <cstdint>

namespace Quorvel::Core::Engine
{

enum class RetrievalSource : std::int32_t
{
    Online = 0,
    Local = 1,
};

} // namespace Quorvel::Core::Engine
