#pragma once

#include <compare>
#include <cstdint>

namespace Runtime
{

// A cell of a grid: three 32-bit integers (z is 0 on a flat board).
struct Vector3Int
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    constexpr bool operator==(const Vector3Int&) const = default;
    constexpr auto operator<=>(const Vector3Int&) const = default;
};

} // namespace Runtime
