/*
 * Defines the broad platform classes, numbered from 0 without gaps because ToString indexes its
 * table by them.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Quorvel::Core::CoreSystem
{

enum class GeneralPlatformType : std::int32_t
{
    UnKnown = 0,
    Console = 1,
    Mobile = 2,
    PC = 3,
    PC_Touch = 4,
};

std::string_view ToString(GeneralPlatformType _type);

} // namespace Quorvel::Core::CoreSystem
