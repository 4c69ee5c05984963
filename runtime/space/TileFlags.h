#pragma once

#include <cstdint>

namespace Runtime
{

// Per-cell flags of a tile map. LockColor keeps SetColor from changing the cell (tiles set it by
// default; clear it to tint a cell).
enum class TileFlags : std::uint32_t
{
    None = 0,
    LockColor = 1,
    LockTransform = 2,
    InstantiateGameObjectRuntimeOnly = 4,
    LockAll = LockColor | LockTransform,
};

constexpr TileFlags operator|(TileFlags a, TileFlags b)
{
    return static_cast<TileFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr TileFlags operator&(TileFlags a, TileFlags b)
{
    return static_cast<TileFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(TileFlags flags, TileFlags flag)
{
    return (flags & flag) == flag && flag != TileFlags::None;
}

} // namespace Runtime
