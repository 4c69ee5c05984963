#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Quorvel::Game::Tessik::Engine
{

// A board point's cell on the tile map; z is always 0 on the board.
struct CellPosition
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    friend bool operator==(const CellPosition&, const CellPosition&) = default;

    std::size_t GetHashCode() const
    {
        const auto h = std::hash<std::int64_t>{};
        return h((static_cast<std::int64_t>(x) << 32) ^ (static_cast<std::int64_t>(y) << 8) ^ z);
    }
};

// Two 32-bit integers: board sizes and axis directions.
struct Vector2Int
{
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

} // namespace Quorvel::Game::Tessik::Engine
