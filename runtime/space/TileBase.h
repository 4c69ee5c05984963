#pragma once

#include "runtime/space/TileData.h"
#include "runtime/space/Vector3Int.h"

namespace Runtime
{

class Tilemap;

// What can be placed in a tile map cell. One tile object is usually shared by many cells (maps hold
// tiles through shared_ptr); GetTileData is the hook the map calls for each cell holding the tile.
class TileBase
{
public:
    virtual ~TileBase() = default;
    virtual void GetTileData(Vector3Int cell, const Tilemap& tilemap, TileData& data) const = 0;
};

// The ordinary tile: its own sprite, colour, flags and collider type, the same in every cell.
class Tile : public TileBase
{
public:
    TileData data;

    void GetTileData(Vector3Int cell, const Tilemap& tilemap, TileData& out) const override;
};

} // namespace Runtime
