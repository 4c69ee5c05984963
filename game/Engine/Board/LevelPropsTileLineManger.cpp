/*
 * Turns the board's points into the segments the rules read and the polyline on screen. Both
 * follow the same layout indices into the tiles manager's list, so the order of that list decides
 * which points are joined. Settings and points must be ready when this object wakes, since
 * everything is built in that one call.
 */
#include "game/Engine/Board/LevelPropsTileLineManger.h"

#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/BoardGeometry.h"
#include "game/Engine/BoardLineLayout.h"
#include "game/Engine/Common/CellConversion.h"
#include "game/Engine/Settings/GameSettingsManager.h"

#include <array>

namespace Quorvel::Game::Tessik::Engine
{

void LevelPropsTileLineManger::OnSingletonAwake()
{
    GenerateLines();
}

Runtime::Vector3 LevelPropsTileLineManger::PointPosition(const LevelPropsTileData& _point) const
{
    const Runtime::Tilemap& tilemap = *_point.Tilemap();
    return tilemap.CellToWorld(ToTilemapCell(_point.CellPosition())) + tilemap.GetLayoutCellCenter() + offset;
}

void LevelPropsTileLineManger::GenerateLines()
{
    const GameSettings& settings = GameSettingsManager::Required().Settings();
    const std::vector<LevelPropsTileData*>& tileList = LevelPropsTilesManager::Required().TileList();
    std::vector<CellPosition> cells;
    cells.reserve(tileList.size());
    for (const LevelPropsTileData* point : tileList)
    {
        cells.push_back(point->CellPosition());
    }
    // Throws std::out_of_range, leaving no segments, when the board lacks a point the lines need.
    segments = BoardLineLayout::Segments(settings.BoardSize(), cells);
    // Published before the renderer check, so the rules get their geometry even when no line
    // renderer is set.
    BoardGeometry::Publish(BoardGeometry::Create(settings.BoardSize(), settings.AxisDirection(), segments));

    if (!line)
    {
        return;
    }
    // The 13 vertices visit only 8 distinct points, B three times, so one unbroken stroke covers
    // every line. Segments has already thrown if the list is too short for these indices.
    const std::array<int, BoardLineLayout::VertexCount> vertices =
        BoardLineLayout::VertexIndices(settings.BoardSize());
    line->PositionCount(BoardLineLayout::VertexCount);
    for (int i = 0; i < BoardLineLayout::VertexCount; ++i)
    {
        line->SetPosition(
            i, PointPosition(*tileList[static_cast<std::size_t>(vertices[static_cast<std::size_t>(i)])]));
    }
}

} // namespace Quorvel::Game::Tessik::Engine
