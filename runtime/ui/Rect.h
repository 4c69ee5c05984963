#pragma once

#include "runtime/space/Vector2.h"

namespace Runtime
{

// An axis-aligned rectangle in canvas units: x and y are its lower left corner, y grows upwards.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 _point) const
    {
        return _point.x >= x && _point.x < x + width && _point.y >= y && _point.y < y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Runtime
