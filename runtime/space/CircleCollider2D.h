#pragma once

#include "runtime/space/Collider2D.h"

namespace Runtime
{

// A circle, radius in local units scaled by the larger of the x and y world scales; the rim counts as
// inside.
class CircleCollider2D : public Collider2D
{
public:
    float radius = 0.5f;

protected:
    bool Contains(Vector2 worldPoint) const override;
};

} // namespace Runtime
