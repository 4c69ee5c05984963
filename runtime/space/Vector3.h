#pragma once

#include <cmath>

namespace Runtime
{

// A point or direction in world space, 32-bit floats as the game's positions are.
struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;

    // Component by component, as scales combine.
    constexpr Vector3 Scaled(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    // Undoes Scaled; 0 where o is 0, since a zero scale has no inverse.
    constexpr Vector3 DividedOrZero(Vector3 o) const
    {
        return {o.x == 0.0f ? 0.0f : x / o.x, o.y == 0.0f ? 0.0f : y / o.y, o.z == 0.0f ? 0.0f : z / o.z};
    }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    // Moves towards the target by at most maxDistance and never overshoots.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance)
    {
        Vector3 delta = target - current;
        float distance = delta.Magnitude();
        if (distance <= maxDistance || distance == 0.0f)
            return target;
        return current + delta * (maxDistance / distance);
    }

    // Equality within the tolerance game code uses for "arrived": squared distance below 1e-10.
    static bool Approximately(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }
};

} // namespace Runtime
