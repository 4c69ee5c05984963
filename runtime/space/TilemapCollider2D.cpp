/*
 * Turns a point test into a lookup of the one cell under the point.
 */
#include "runtime/space/TilemapCollider2D.h"

#include "runtime/object/GameObject.h"
#include "runtime/space/Tilemap.h"

namespace Runtime
{

bool TilemapCollider2D::Contains(Vector2 worldPoint) const
{
    const Tilemap* tilemap = GetComponent<Tilemap>();
    if (tilemap == nullptr)
        return false;
    // Moving the point back by the offset equals moving the map forward. Using the map's own z
    // keeps the lookup in cell layer 0.
    Vector3 point{worldPoint.x - offset.x, worldPoint.y - offset.y, tilemap->Transform().Position().z};
    auto found = tilemap->Cells().find(tilemap->WorldToCell(point));
    return found != tilemap->Cells().end() && found->second.data.colliderType != TileData::ColliderType::None;
}

} // namespace Runtime
