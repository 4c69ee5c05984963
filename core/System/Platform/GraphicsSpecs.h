#pragma once

#include <cstdint>
#include <string_view>

namespace Quorvel::Core::CoreSystem
{

// The device's graphics class; SystemMetaData names it SystemMetaData::GraphicsSpecs.
enum class GraphicsSpecs : std::int32_t
{
    Custom = 0,
    Low = 1,
    Medium = 2,
    MediumFast = 3,
    MediumHigh = 4,
    High = 5,
    UltraHigh = 6,
};

std::string_view ToString(GraphicsSpecs _specs);

} // namespace Quorvel::Core::CoreSystem
