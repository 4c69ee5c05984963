#pragma once

#include "runtime/space/Collider2D.h"

namespace Runtime
{

// The collider of the tile map on the same object: a point is inside when its cell holds a tile
// whose collider type is not None.
class TilemapCollider2D : public Collider2D
{
protected:
    bool Contains(Vector2 worldPoint) const override;
};

} // namespace Runtime
