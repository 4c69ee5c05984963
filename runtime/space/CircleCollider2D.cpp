/*
 * Tests a point against the circle by squared distance, which needs no square root.
 */
#include "runtime/space/CircleCollider2D.h"

#include "runtime/object/Transform.h"

#include <algorithm>
#include <cmath>

namespace Runtime
{

bool CircleCollider2D::Contains(Vector2 worldPoint) const
{
    Vector3 scale = Transform().LossyScale();
    // Radius 0.5 at scale (2, -3) gives 1.5.
    float worldRadius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    Vector2 d = worldPoint - WorldCentre();
    return d.x * d.x + d.y * d.y <= worldRadius * worldRadius;
}

} // namespace Runtime
