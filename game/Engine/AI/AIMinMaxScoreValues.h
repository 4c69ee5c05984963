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

    std::int32_t MaximizerWinValue() const { return maximizerWinValue; }
    std::int32_t NeutralValue() const { return neutralValue; }
    std::int32_t MaximizerAlignedValue() const { return maximizerAlignedValue; }
    std::int32_t MinimizerAlignedValue() const { return minimizerAlignedValue; }
    std::int32_t MinimizerWinValue() const { return minimizerWinValue; }
};

} // namespace Quorvel::Game::Tessik::Engine
