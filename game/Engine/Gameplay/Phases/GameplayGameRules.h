#pragma once

#include <cstdint>

namespace Quorvel::Game::Tessik::Engine
{

// The rules of one phase, a settings asset the scene sets up once.
class GameplayGameRules
{
public:
    // A piece already on the board may be selected and moved.
    bool AllowOnBoardPieceMovement = false;
    // Kept with the asset but not read: the winning row length is GameSettings::WinRowCount.
    std::int32_t WinningPiecesInRow = 0;
};

} // namespace Quorvel::Game::Tessik::Engine
