#pragma once

#include "runtime/space/Color.h"

#include <SDL_pixels.h>
#include <algorithm>
#include <cstdint>

namespace Runtime
{

// Colours as the drawing code needs them: bytes for SDL, and the product a tint makes.

inline SDL_Color ToSdl(const Color& _color)
{
    const auto byte = [](float _v)
    { return static_cast<std::uint8_t>(std::clamp(_v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(_color.r), byte(_color.g), byte(_color.b), byte(_color.a)};
}

inline constexpr Color ColorFromBytes(std::uint8_t _r, std::uint8_t _g, std::uint8_t _b,
                                      std::uint8_t _a = 255)
{
    return {_r / 255.0f, _g / 255.0f, _b / 255.0f, _a / 255.0f};
}

// Component by component: how a tint combines with a sprite's own colour.
inline constexpr Color operator*(const Color& _x, const Color& _y)
{
    return {_x.r * _y.r, _x.g * _y.g, _x.b * _y.b, _x.a * _y.a};
}

} // namespace Runtime
