#pragma once

#include "core/Engine/Common/MVCBase/PlayerMetaDataBase.h"
#include "game/Engine/CellPosition.h"
#include "runtime/object/Ref.h"

#include <string>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTileData;
class PlayerPropsGamePieceController;

// What a player is and did: name, pieces, the selection of the move in progress and every move made.
class PlayerMetaData : public Core::Engine::PlayerMetaDataBase
{
public:
    std::string playerName;
    // Filled by the player manager at creation, in scene-hierarchy order.
    std::vector<Runtime::Ref<PlayerPropsGamePieceController>> GamePieces;
    Runtime::Ref<PlayerPropsGamePieceController> SeletedPiece;
    Runtime::Ref<PlayerPropsGamePieceController> LastPlayedPiece;
    // The target point of the move in progress; points live as long as the board.
    LevelPropsTileData* SelectedTile = nullptr;
    // Every target point of this player's moves, in order.
    std::vector<CellPosition> PlayerMoves;

    const std::string& PlayerName() const { return playerName; }
    void PlayerName(std::string _playerName) { playerName = std::move(_playerName); }
};

} // namespace Quorvel::Game::Tessik::Engine
