#pragma once

#include <cstdint>

namespace Quorvel::Game::Tessik::Engine
{

// What kind of row the in-a-row test found; every value but NotInARow is a row.
enum class GamePiecesInARowType : std::int32_t
{
    NotInARow = 0,
    Horizontal = 1,
    Vertical = 2,
    Diagonal = 3,
};

} // namespace Quorvel::Game::Tessik::Engine
