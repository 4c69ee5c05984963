#pragma once

#include "runtime/object/Component.h"
#include "runtime/space/Vector2.h"

namespace Runtime
{

// A 2D shape for point tests (presses on pieces and on the board). Only an active, enabled collider
// reports a hit. offset moves the shape from the object's position, in local units.
class Collider2D : public Component
{
public:
    Vector2 offset;

    bool OverlapPoint(Vector2 worldPoint) const { return IsActiveAndEnabled() && Contains(worldPoint); }

protected:
    virtual bool Contains(Vector2 worldPoint) const = 0;
    // The shape's centre in world space: position plus offset scaled by the world scale.
    Vector2 WorldCentre() const;
};

} // namespace Runtime
