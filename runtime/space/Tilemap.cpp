/*
 * Stores tiles in a sorted map that holds occupied cells only, so a missing key means an empty
 * cell. SetTile copies the tile's data into the cell, and the colour and flag methods then work on
 * that copy. Successful edits raise version, which lets a reader notice that its cached data is
 * stale.
 */
#include "runtime/space/Tilemap.h"

#include "runtime/object/Transform.h"

#include <algorithm>
#include <cmath>

namespace Runtime
{

namespace
{

// A zero cell size collapses its axis to cell 0 instead of dividing by zero; the default cellSize
// has z 0.
float Ratio(float value, float cell)
{
    return cell == 0.0f ? 0.0f : value / cell;
}

} // namespace

void Tilemap::SetTile(Vector3Int cell, std::shared_ptr<const TileBase> tile)
{
    ++version;
    if (!tile)
    {
        cells.erase(cell);
        return;
    }
    Cell& target = cells[cell];
    target.tile = std::move(tile);
    // Replacing a tile drops the old tint and flags. The tile is already stored at this point, so
    // a GetTileData that looks at the map finds it in place.
    target.data = TileData{};
    target.tile->GetTileData(cell, *this, target.data);
}

const TileBase* Tilemap::GetTile(Vector3Int cell) const
{
    auto found = cells.find(cell);
    return found == cells.end() ? nullptr : found->second.tile.get();
}

BoundsInt Tilemap::CellBounds() const
{
    if (cells.empty())
        return {};
    Vector3Int min = cells.begin()->first;
    Vector3Int max = min;
    for (const auto& [cell, content] : cells)
    {
        min = {std::min(min.x, cell.x), std::min(min.y, cell.y), std::min(min.z, cell.z)};
        max = {std::max(max.x, cell.x), std::max(max.y, cell.y), std::max(max.z, cell.z)};
    }
    // Both end cells count, hence the + 1: tiles at x -2 and 3 give a width of 6.
    return {min, {max.x - min.x + 1, max.y - min.y + 1, max.z - min.z + 1}};
}

Color Tilemap::GetColor(Vector3Int cell) const
{
    auto found = cells.find(cell);
    return found == cells.end() ? Color::White() : found->second.data.color;
}

void Tilemap::SetColor(Vector3Int cell, Color color)
{
    auto found = cells.find(cell);
    if (found == cells.end() || HasFlag(found->second.data.flags, TileFlags::LockColor))
        return;
    found->second.data.color = color;
    ++version;
}

TileFlags Tilemap::GetTileFlags(Vector3Int cell) const
{
    auto found = cells.find(cell);
    return found == cells.end() ? TileFlags::None : found->second.data.flags;
}

void Tilemap::SetTileFlags(Vector3Int cell, TileFlags flags)
{
    auto found = cells.find(cell);
    if (found == cells.end())
        return;
    found->second.data.flags = flags;
    ++version;
}

void Tilemap::RefreshTile(Vector3Int cell)
{
    auto found = cells.find(cell);
    if (found == cells.end())
        return;
    // The tile fills a scratch copy, from which only sprite and collider type are taken.
    TileData fresh;
    found->second.tile->GetTileData(cell, *this, fresh);
    found->second.data.sprite = std::move(fresh.sprite);
    found->second.data.colliderType = fresh.colliderType;
    ++version;
}

void Tilemap::RefreshAllTiles()
{
    // RefreshTile neither adds nor removes cells, so the iteration stays valid.
    for (auto& [cell, content] : cells)
        RefreshTile(cell);
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const
{
    Vector3 local{static_cast<float>(cell.x) * cellSize.x, static_cast<float>(cell.y) * cellSize.y,
                  static_cast<float>(cell.z) * cellSize.z};
    return Transform().TransformPoint(local);
}

Vector3Int Tilemap::WorldToCell(Vector3 worldPoint) const
{
    Vector3 local = Transform().InverseTransformPoint(worldPoint);
    // Floor rather than a plain cast, which would round towards zero: local x -0.5 with cell size
    // 1 belongs to cell -1, not 0.
    return {static_cast<std::int32_t>(std::floor(Ratio(local.x, cellSize.x))),
            static_cast<std::int32_t>(std::floor(Ratio(local.y, cellSize.y))),
            static_cast<std::int32_t>(std::floor(Ratio(local.z, cellSize.z)))};
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const
{
    Vector3 corner{static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)};
    // The half step is added in cell units before scaling: cell x 2 with size 3 has its centre at
    // local 7.5. z stays on the cell's corner.
    return Transform().TransformPoint((corner + Vector3{0.5f, 0.5f, 0.0f}).Scaled(cellSize));
}

} // namespace Runtime
