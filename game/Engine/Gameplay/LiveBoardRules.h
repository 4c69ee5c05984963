#pragma once

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTileData;

// The two rules that read the live board and players rather than a board state. Main thread only.
class LiveBoardRules
{
public:
    // A random free point for the computer's first placements: the free centre with a 40 % bias,
    // otherwise uniform over the free points. Throws std::out_of_range when no point is free.
    static LevelPropsTileData* SelectRandomFreeTile();
    // Every piece of every player stands on the board.
    static bool AreAllGamePiecesDeployed();
};

} // namespace Quorvel::Game::Tessik::Engine
