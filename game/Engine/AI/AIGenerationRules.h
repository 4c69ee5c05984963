#pragma once

#include "game/Engine/AI/AIMinMaxScoreValues.h"
#include "game/Engine/BoardGeometry.h"

#include <memory>

namespace Quorvel::Game::Tessik::Engine
{

// What a tree generator reads of the game: the board's shape, the row that wins and the five
// scores. Immutable, so any number of workers share one.
struct AIGenerationRules
{
    std::shared_ptr<const BoardGeometry> geometry;
    std::int32_t winRowCount = 3;
    AIMinMaxScoreValues values;
};

} // namespace Quorvel::Game::Tessik::Engine
