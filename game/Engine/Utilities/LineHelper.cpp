/*
 * Measures how far a board cell lies from the line through a segment, by removing from the
 * start-to-point offset its part along the line and taking the length of what is left.
 */
#include "game/Engine/Utilities/LineHelper.h"

#include <cmath>

namespace Quorvel::Game::Tessik::Engine::Utilities
{

namespace
{
struct Vector3
{
    float x;
    float y;
    float z;
};

Vector3 ToFloat(CellPosition _cell)
{
    return {static_cast<float>(_cell.x), static_cast<float>(_cell.y), static_cast<float>(_cell.z)};
}

float Length(Vector3 _v)
{
    return std::sqrt(_v.x * _v.x + _v.y * _v.y + _v.z * _v.z);
}
} // namespace

float LineHelper::PointDistanceFromSegment(CellPosition _point, const LineSegment& _segment)
{
    const Vector3 start = ToFloat(_segment.Start());
    const Vector3 point = ToFloat(_point);
    // A zero-length segment has no direction and would divide by zero below, so the plain point
    // distance is returned.
    if (_segment.Start() == _segment.End())
    {
        return Length({start.x - point.x, start.y - point.y, start.z - point.z});
    }
    const Vector3 end = ToFloat(_segment.End());
    const Vector3 d{end.x - start.x, end.y - start.y, end.z - start.z};
    const Vector3 v{start.x - point.x, start.y - point.y, start.z - point.z};
    // Start (0,0,0), end (2,0,0), point (1,1,0): v is (-1,-1,0), t is -0.5, the remainder
    // (0,-1,0), the distance 1.
    const float t = (v.x * d.x + v.y * d.y + v.z * d.z) / (d.x * d.x + d.y * d.y + d.z * d.z);
    return Length({v.x - d.x * t, v.y - d.y * t, v.z - d.z * t});
}

} // namespace Quorvel::Game::Tessik::Engine::Utilities
