#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/CellPosition.h"
#include "game/Engine/Common/CellConversion.h"
#include "game/Engine/LevelPropsBoardState.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Tilemap.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTileController;
class PlayerController;

// Builds the list of board points once, at creation, from the cells of its tile map that hold a
// LevelPropsTile. Afterwards only the piece on each point changes.
class LevelPropsTilesManager : public Core::Engine::ManagerBaseSingleton<LevelPropsTilesManager>
{
public:
    LevelPropsTilesManager() = default;
    // One board per scene: the points are not copied with the object.
    LevelPropsTilesManager(const LevelPropsTilesManager&) = delete;

    // Held for the scene, not used by the manager.
    Runtime::Ref<LevelPropsTileController> tileController;

    const std::unordered_map<CellPosition, LevelPropsTileData*, CellPositionHash>& Tiles() const
    {
        return tiles;
    }
    // The same points in board order: x ascending, then y ascending.
    const std::vector<LevelPropsTileData*>& TileList() const { return tileList; }
    Runtime::Tilemap* GameTiles() const { return gameTiles.Get(); }

    // The live board as a board state: Black for a free point, Green for a piece of _greenPlayer, Red for
    // any other piece. What the move check, the board recorder and the computer read.
    LevelPropsBoardState CurrentBoardState(const PlayerController* _greenPlayer) const;

protected:
    void OnSingletonAwake() override;

private:
    void InitTiles();

    std::vector<std::unique_ptr<LevelPropsTileData>> points;
    std::unordered_map<CellPosition, LevelPropsTileData*, CellPositionHash> tiles;
    std::vector<LevelPropsTileData*> tileList;
    Runtime::Ref<Runtime::Tilemap> gameTiles;
};

} // namespace Quorvel::Game::Tessik::Engine
