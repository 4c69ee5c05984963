#pragma once

#include "game/Engine/AI/AIMinMaxOnBoardPhaseGenerator.h"
#include "game/Engine/AI/Managers/AIMinMaxPhaseBoardStatesManager.h"

namespace Quorvel::Game::Tessik::Engine
{

// The on-board phase's tree: pieces sliding to free neighbours along the lines.
class AIMinMaxOnBoardPhaseBoardStatesManager
    : public AIMinMaxPhaseBoardStatesManager<AIMinMaxOnBoardPhaseBoardStatesManager,
                                             AIMinMaxOnBoardPhaseGenerator>
{
};

} // namespace Quorvel::Game::Tessik::Engine
