#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "game/Engine/AI/AIMinMaxPreGeneration.h"
#include "game/Engine/AI/Behaviours/AIGameLog.h"
#include "game/Engine/AI/Managers/AISettingsManager.h"
#include "game/Engine/AI/Managers/IAIMinMaxBoardStatesManager.h"
#include "game/Engine/BoardGeometry.h"
#include "game/Engine/Settings/GameSettingsManager.h"

#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// The scores and the full pre-generation shared by both phases' managers; a concrete manager adds
// its phase's six-argument GenerateStates.
template <class T>
class AIMinMaxBoardStatesManagerBase : public Core::Engine::ManagerBaseSingleton<T>,
                                       public IAIMinMaxBoardStatesManager
{
public:
    using IAIMinMaxBoardStatesManager::GenerateStates;

    std::int32_t MaximizerWinValue() const override { return maximizerWinValue; }
    std::int32_t NeutralValue() const override { return neutralValue; }
    std::int32_t MaximizerAlignedValue() const override { return maximizerAlignedValue; }
    std::int32_t MinimizerAlignedValue() const override { return minimizerAlignedValue; }
    std::int32_t MinimizerWinValue() const override { return minimizerWinValue; }
    const std::vector<const AIMinMaxBoardGameStateNode*>& BoardStates() const override
    {
        return forest.boardStates;
    }

    AIGenerationRules Rules() const override
    {
        return {BoardGeometry::Current(),
                GameSettingsManager::Required().Settings().WinRowCount(),
                {maximizerWinValue, neutralValue, maximizerAlignedValue, minimizerAlignedValue,
                 minimizerWinValue}};
    }

protected:
    AIMinMaxBoardStatesManagerBase() = default;
    // A copy keeps no trees of the original.
    AIMinMaxBoardStatesManagerBase(const AIMinMaxBoardStatesManagerBase& _other)
        : Core::Engine::ManagerBaseSingleton<T>(_other)
    {
    }

    // The full pre-generation: one deploy tree below every first placement of Green on an empty
    // board, with the whole game's pieces as budget and nothing to cancel it (only the AI settings'
    // node cap stops it). Runs on the calling thread, fanning out to the pool; the workers get one
    // generator on rules read here, never the manager. No flow of the game calls it.
    void GenerateStates()
    {
        forest = {}; // frees the last trees before the new ones grow
        forest = AIMinMaxPreGeneration::GenerateStates(typename T::Generator(Rules()),
                                                       GameSettingsManager::Required().Settings(),
                                                       AISettingsManager::Required().Settings(), AIGameLog());
    }

private:
    std::int32_t maximizerWinValue = 10;
    std::int32_t neutralValue = 0;
    std::int32_t maximizerAlignedValue = 5;
    std::int32_t minimizerAlignedValue = -5;
    std::int32_t minimizerWinValue = -10;
    AIMinMaxForest forest; // the roots of the last pre-generation and the arena of their trees
};

} // namespace Quorvel::Game::Tessik::Engine
