#pragma once

#include <cstdint>

namespace Quorvel::Game::Tessik::Engine
{

// The five static scores of a node, fixed for the life of the boards-states managers.
struct AIMinMaxScoreValues
{
    std::int32_t maximizerWinValue = 10;
    std::int32_t neutralValue = 0;
    std::int32_t maximizerAlignedValue = 5;
    std::int32_t minimizerAlignedValue = -5;
    std::int32_t minimizerWinValue = -10;
};

} // namespace Quorvel::Game::Tessik::Engine
