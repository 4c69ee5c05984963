#include "game/Engine/Gameplay/LiveBoardRules.h"

#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "game/Engine/Settings/GameSettingsManager.h"

#include <chrono>
#include <random>
#include <stdexcept>

namespace Quorvel::Game::Tessik::Engine
{

LevelPropsTileData* LiveBoardRules::SelectRandomFreeTile()
{
    const std::int32_t half = GameSettingsManager::Instance()->Settings().BoardSize().x / 2;
    const CellPosition centreCell{half, -half, 0};
    std::vector<LevelPropsTileData*> free;
    LevelPropsTileData* centre = nullptr;
    for (LevelPropsTileData* tile : LevelPropsTilesManager::Instance()->TileList())
    {
        if (tile->GamePiece() == nullptr)
        {
            free.push_back(tile);
            if (tile->CellPosition() == centreCell)
            {
                centre = tile;
            }
        }
    }
    // Seeded with the wall clock's second, as the computer's choices always were.
    const auto now = std::chrono::system_clock::now();
    const auto second = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() % 60;
    std::mt19937 random(static_cast<std::mt19937::result_type>(second));
    if (centre != nullptr && std::uniform_int_distribution<int>(0, 99)(random) < 40)
    {
        return centre;
    }
    if (free.empty())
    {
        throw std::out_of_range("LiveBoardRules.SelectRandomFreeTile - no free point on the board");
    }
    return free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(random)];
}

bool LiveBoardRules::AreAllGamePiecesDeployed()
{
    for (const Runtime::Ref<PlayerController>& player : PlayersTurnManager::Instance()->Players())
    {
        for (const Runtime::Ref<PlayerPropsGamePieceController>& piece : player->MetaData()->GamePieces)
        {
            if (piece->MetaData()->TileData == nullptr)
            {
                return false;
            }
        }
    }
    return true;
}

} // namespace Quorvel::Game::Tessik::Engine
