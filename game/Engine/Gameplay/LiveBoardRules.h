#pragma once

#include "game/Engine/AI/AIBoardSnapshot.h"

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTileData;

// The rules that read the live board and players rather than a board state, and the live board as
// the computer's snapshot. Main thread only.
class LiveBoardRules
{
public:
    // A random free point for the computer's first placements (the free centre with a 40 % bias,
    // otherwise uniform), seeded with the wall clock's second. Throws std::out_of_range when no point
    // is free.
    static LevelPropsTileData* SelectRandomFreeTile();
    // Every piece of every player stands on the board.
    static bool AreAllGamePiecesDeployed();

    // The players (in turn order), their pieces' points and the turn facts, copied so that the
    // computer's workers never touch the scene. aiPlayer is left for the caller to set.
    static AIBoardSnapshot BoardSnapshot();
};

} // namespace Quorvel::Game::Tessik::Engine
