/*
 * A plain colour value that defaults to opaque white; channels are stored unclamped, and equality
 * compares them exactly, without a tolerance.
 */
#pragma once

namespace Runtime
{

// Linear RGBA, 0..1 per channel.
struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

} // namespace Runtime
