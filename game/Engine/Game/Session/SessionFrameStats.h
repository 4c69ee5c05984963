#pragma once

#include "game/Engine/CellPosition.h"
#include "game/Engine/GamePiecesInARowType.h"
#include "game/Engine/LevelPropsBoardState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// Who won a decided round, how, and through which moves and boards.
class SessionFrameStats
{
public:
    enum class WinnerType : std::int32_t
    {
        Player = 0,
        AI = 1,
    };

    std::string WinnerName;
    WinnerType PlayerType = WinnerType::Player;
    std::int32_t PlayerId = 0;
    GamePiecesInARowType WinType = GamePiecesInARowType::NotInARow;
    // Copies of the round's lists: the scene that owns the originals goes away with the round.
    std::vector<CellPosition> PlayerMoves;
    std::vector<LevelPropsBoardState> BoardStates;
};

} // namespace Quorvel::Game::Tessik::Engine
