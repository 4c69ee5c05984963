/*
 * Places a collider's centre: offset 1 at scale 2 on an object at 3 gives 5.
 */
#include "runtime/space/Collider2D.h"

#include "runtime/object/Transform.h"

namespace Runtime
{

Vector2 Collider2D::WorldCentre() const
{
    Vector3 position = Transform().Position();
    Vector3 scale = Transform().LossyScale();
    return {position.x + offset.x * scale.x, position.y + offset.y * scale.y};
}

} // namespace Runtime
