/*
 * Tests a point against the box by its distance from the centre on each axis.
 */
#include "runtime/space/BoxCollider2D.h"

#include "runtime/object/Transform.h"

#include <cmath>

namespace Runtime
{

bool BoxCollider2D::Contains(Vector2 worldPoint) const
{
    Vector3 scale = Transform().LossyScale();
    Vector2 centre = WorldCentre();
    // The absolute value keeps a mirrored object hittable: size 2 at scale -3 gives a half width
    // of 3.
    float halfWidth = std::fabs(size.x * scale.x) * 0.5f;
    float halfHeight = std::fabs(size.y * scale.y) * 0.5f;
    return std::fabs(worldPoint.x - centre.x) <= halfWidth &&
           std::fabs(worldPoint.y - centre.y) <= halfHeight;
}

} // namespace Runtime
