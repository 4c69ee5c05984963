#pragma once

#include <cstdint>

namespace Quorvel::Game::Tessik::Engine
{

// Part of the AI's vocabulary; no algorithm of the AI reads or writes it.
enum class AIMinMaxNodeType : std::int32_t
{
    Empty = 0,
    Black = 1,
    White = 2,
};

} // namespace Quorvel::Game::Tessik::Engine
