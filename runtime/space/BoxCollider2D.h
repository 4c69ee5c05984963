#pragma once

#include "runtime/space/Collider2D.h"

namespace Runtime
{

// An axis-aligned box, size in local units (scaled by the world scale); edges count as inside.
class BoxCollider2D : public Collider2D
{
public:
    Vector2 size{1.0f, 1.0f};

protected:
    bool Contains(Vector2 worldPoint) const override;
};

} // namespace Runtime
