#pragma once

#include "game/Engine/AI/AIMinMaxDeployPhaseGenerator.h"
#include "game/Engine/AI/Managers/AIMinMaxPhaseBoardStatesManager.h"

namespace Quorvel::Game::Tessik::Engine
{

// The deploy phase's tree: every free point offered to both colours.
class AIMinMaxDeployPhaseBoardStatesManager
    : public AIMinMaxPhaseBoardStatesManager<AIMinMaxDeployPhaseBoardStatesManager,
                                             AIMinMaxDeployPhaseGenerator>
{
};

} // namespace Quorvel::Game::Tessik::Engine
