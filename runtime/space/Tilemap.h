#pragma once

#include "runtime/object/Component.h"
#include "runtime/space/BoundsInt.h"
#include "runtime/space/TileBase.h"
#include "runtime/space/TileData.h"
#include "runtime/space/Vector3.h"
#include "runtime/space/Vector3Int.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Runtime
{

// A rectangular grid of cells on its object's transform, each cell holding a tile or nothing.
// Cell (x, y, z) spans local [x, x+1) * cellSize along each axis; world positions go through the
// object's transform (position and scale).
//
// Each cell keeps its own copy of the tile's data, taken when the tile is set: its colour and flags
// then change only through SetColor/SetTileFlags. RefreshTile re-reads the tile's sprite and collider
// type (tiles that draw differently per cell) and marks the cell changed, keeping its colour and
// flags, so a tinted cell stays tinted when redrawn. Version() changes with every change, for
// renderers.
class Tilemap : public Component
{
public:
    struct Cell
    {
        std::shared_ptr<const TileBase> tile;
        TileData data;
    };

    Vector3 cellSize{1.0f, 1.0f, 0.0f};
    // Where in its cell a tile's sprite is pinned, as a fraction of the cell.
    Vector3 tileAnchor{0.5f, 0.5f, 0.0f};

    // nullptr empties the cell.
    void SetTile(Vector3Int cell, std::shared_ptr<const TileBase> tile);
    const TileBase* GetTile(Vector3Int cell) const;
    template <class T> const T* GetTile(Vector3Int cell) const
    {
        return dynamic_cast<const T*>(GetTile(cell));
    }
    bool HasTile(Vector3Int cell) const { return cells.contains(cell); }
    std::size_t TileCount() const { return cells.size(); }
    // The smallest box of cells that holds every tile; size 0 when the map is empty.
    BoundsInt CellBounds() const;
    const std::map<Vector3Int, Cell>& Cells() const { return cells; }

    // White and TileFlags::None for an empty cell. SetColor does nothing on an empty cell or while the
    // cell's flags hold LockColor.
    Color GetColor(Vector3Int cell) const;
    void SetColor(Vector3Int cell, Color color);
    TileFlags GetTileFlags(Vector3Int cell) const;
    void SetTileFlags(Vector3Int cell, TileFlags flags);
    void RefreshTile(Vector3Int cell);
    void RefreshAllTiles();
    std::uint64_t Version() const { return version; }

    // World position of the cell's minimum corner, and back (the cell that holds a world point).
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3Int WorldToCell(Vector3 worldPoint) const;
    // The centre of a cell relative to its corner, in local units (half a cell).
    Vector3 GetLayoutCellCenter() const { return cellSize * 0.5f; }
    Vector3 GetCellCenterWorld(Vector3Int cell) const;

private:
    std::map<Vector3Int, Cell> cells;
    std::uint64_t version = 0;
};

} // namespace Runtime
