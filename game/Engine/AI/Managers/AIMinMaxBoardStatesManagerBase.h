#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "core/System/Logging/Logging.h"
#include "game/Engine/AI/AIMinMaxScoreValues.h"
#include "game/Engine/AI/Managers/AISettingsManager.h"
#include "game/Engine/AI/Managers/IAIMinMaxBoardStatesManager.h"
#include "game/Engine/BoardGeometry.h"
#include "game/Engine/Settings/GameSettingsManager.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <oneapi/tbb/parallel_for.h>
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
    const std::vector<const AIMinMaxBoardGameStateNode*>& BoardStates() const override { return boardStates; }

    AIGenerationRules Rules() const override
    {
        return {BoardGeometry::Current(),
                GameSettingsManager::Instance()->Settings().WinRowCount(),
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
    // node cap stops it). Runs on the calling thread, fanning out to the pool; no flow of the game
    // calls it.
    void GenerateStates()
    {
        boardStates.clear();
        AIMinMaxBoardGameStateNode::InstanceCount(0);
        const auto start = std::chrono::steady_clock::now();

        const GameSettings& settings = GameSettingsManager::Instance()->Settings();
        const AISettings& aiSettings = AISettingsManager::Instance()->Settings();
        const CancellationToken neverSet;
        boardStatesArena = std::make_unique<AIMinMaxNodeArena>(aiSettings.maxTreeNodes);
        const AIGenerationRules rules = Rules();
        const Vector2Int size = settings.BoardSize();
        const Vector2Int axis = settings.AxisDirection();
        std::mutex boardStatesMutex;
        tbb::parallel_for(
            0, size.x,
            [&](int _row)
            {
                for (int column = 0; column < size.y; ++column)
                {
                    const int point = rules.geometry->IndexOf({_row * axis.x, column * axis.y, 0});
                    const AICompactTileState move{static_cast<std::uint8_t>(point), GamePieceColor::Green};
                    AIMinMaxBoardGameStateNode* root = boardStatesArena->New(
                        nullptr, neutralValue, move, AIBoardState{}.With(point, GamePieceColor::Green));
                    GenerateStates(*boardStatesArena, root, move, GamePieceColor::Green,
                                   settings.MaxPlayers() * settings.GamePiecesPerPlayer(),
                                   aiSettings.minMaxDepth, neverSet);
                    const std::lock_guard lock(boardStatesMutex);
                    boardStates.push_back(root);
                }
            });

        if (const auto* log = Core::CoreSystem::Logging::Instance())
        {
            const std::int64_t milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now() - start)
                                                  .count();
            log->Log("AIMinMaxDeployPhaseBoardStates.GenerateStates execution time is : Milliseconds [{0}], "
                     "Seconds [{1}], Minutes [{2}]",
                     milliseconds, static_cast<double>(milliseconds) * 0.001,
                     static_cast<float>(milliseconds) / 60000.0f);
        }
    }

private:
    std::int32_t maximizerWinValue = 10;
    std::int32_t neutralValue = 0;
    std::int32_t maximizerAlignedValue = 5;
    std::int32_t minimizerAlignedValue = -5;
    std::int32_t minimizerWinValue = -10;
    std::vector<const AIMinMaxBoardGameStateNode*> boardStates;
    std::unique_ptr<AIMinMaxNodeArena> boardStatesArena; // holds the trees of boardStates
};

} // namespace Quorvel::Game::Tessik::Engine
