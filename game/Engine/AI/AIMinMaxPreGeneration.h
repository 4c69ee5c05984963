#pragma once

#include "game/Engine/AI/AIDecisionContext.h"
#include "game/Engine/AI/AIMinMaxBoardGameStateNode.h"
#include "game/Engine/AI/AIMinMaxStatesGenerator.h"
#include "game/Engine/GameSettings.h"

#include <memory>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// The roots of a full pre-generation and the arena that holds their trees.
struct AIMinMaxForest
{
    std::shared_ptr<AIMinMaxNodeArena> arena;
    std::vector<const AIMinMaxBoardGameStateNode*> boardStates;
};

// The full pre-generation of a boards-states manager (its GenerateStates without arguments):
// one tree below every first Green placement on an empty board, the rows in parallel. It resets
// InstanceCount first. None of the game's flows calls it; its trees grow with the whole game.
class AIMinMaxPreGeneration
{
public:
    static AIMinMaxForest GenerateStates(const AIMinMaxStatesGenerator& _generator,
                                         const GameSettings& _settings, const AISettings& _aiSettings,
                                         const AITimingLog& _log = {});
};

} // namespace Quorvel::Game::Tessik::Engine
