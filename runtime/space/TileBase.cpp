/*
 * Hands out the tile's own data, whatever the cell or map.
 */
#include "runtime/space/TileBase.h"

namespace Runtime
{

void Tile::GetTileData(Vector3Int, const Tilemap&, TileData& out) const
{
    out = data;
}

} // namespace Runtime
