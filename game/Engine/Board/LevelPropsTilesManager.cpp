/*
 * Collects the board's points from the tile map once and offers them in two views, a map by cell
 * and a sorted list. Both hold raw pointers into points, which owns each one separately on the
 * heap, so growth of that vector does not move them. CurrentBoardState walks the sorted list, so
 * its snapshot has the same order.
 */
#include "game/Engine/Board/LevelPropsTilesManager.h"

#include "game/Engine/Board/LevelPropsTile.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "runtime/object/GameObject.h"

#include <algorithm>

namespace Quorvel::Game::Tessik::Engine
{

void LevelPropsTilesManager::OnSingletonAwake()
{
    gameTiles = Owner().GetComponentInChildren<Runtime::Tilemap>(true);
    InitTiles();
}

void LevelPropsTilesManager::InitTiles()
{
    // Without a tile map the board simply stays empty.
    if (!gameTiles)
    {
        return;
    }
    for (const auto& [cell, content] : gameTiles->Cells())
    {
        if (const auto* tile = dynamic_cast<const LevelPropsTile*>(content.tile.get()))
        {
            points.push_back(std::make_unique<LevelPropsTileData>(tile, ToCellPosition(cell), gameTiles));
            tiles.emplace(points.back()->CellPosition(), points.back().get());
        }
    }
    tileList.reserve(points.size());
    for (const std::unique_ptr<LevelPropsTileData>& point : points)
    {
        tileList.push_back(point.get());
    }
    // For example (0, 0) comes before (1, -2), which comes before (1, -1).
    std::ranges::sort(tileList,
                      [](const LevelPropsTileData* _a, const LevelPropsTileData* _b)
                      {
                          const CellPosition a = _a->CellPosition();
                          const CellPosition b = _b->CellPosition();
                          return a.x != b.x ? a.x < b.x : a.y < b.y;
                      });
}

LevelPropsBoardState LevelPropsTilesManager::CurrentBoardState(const PlayerController* _greenPlayer) const
{
    LevelPropsBoardState board;
    board.tileStates.reserve(tileList.size());
    for (const LevelPropsTileData* point : tileList)
    {
        GamePieceColor color = GamePieceColor::Black;
        if (const PlayerPropsGamePieceController* piece = point->GamePiece())
        {
            // Ownership alone decides the colour: with a null _greenPlayer, a piece that has a
            // parent player becomes Red.
            color = piece->MetaData()->parentPlayer.Get() == _greenPlayer ? GamePieceColor::Green
                                                                          : GamePieceColor::Red;
        }
        board.tileStates.push_back({point->CellPosition(), color});
    }
    return board;
}

} // namespace Quorvel::Game::Tessik::Engine
