/*
 * Builds one tree for each cell of an empty board, with a Green piece placed there, and returns
 * the roots with the arena that holds their nodes. The rows run as parallel tasks that share the
 * arena and one vector of roots. Roots are appended as their trees are done, so their order can
 * differ between runs and an index says nothing about the cell.
 */
#include "game/Engine/AI/AIMinMaxPreGeneration.h"

#include <chrono>
#include <mutex>
#include <oneapi/tbb/parallel_for.h>

namespace Quorvel::Game::Tessik::Engine
{

AIMinMaxForest AIMinMaxPreGeneration::GenerateStates(const AIMinMaxStatesGenerator& _generator,
                                                     const GameSettings& _settings,
                                                     const AISettings& _aiSettings, const AITimingLog& _log)
{
    AIMinMaxBoardGameStateNode::InstanceCount(0);
    const auto start = std::chrono::steady_clock::now();
    const BoardGeometry& geometry = *_generator.Rules().geometry;
    // Nothing here cancels this token, so a tree is cut short only by the arena's byte cap.
    const CancellationToken neverSet;
    AIMinMaxForest forest{std::make_shared<AIMinMaxNodeArena>(_aiSettings.maxTreeBytes), {}};
    std::mutex appendMutex;
    tbb::parallel_for(
        0, _settings.boardSize.x,
        [&](int _row)
        {
            for (int column = 0; column < _settings.boardSize.y; ++column)
            {
                // The axis direction scales the counters into board coordinates: with a direction
                // of 1 in x and -1 in y, row 1 and column 2 give {1, -2, 0}.
                const int cell = geometry.IndexOf(
                    {_row * _settings.axisDirection.x, column * _settings.axisDirection.y, 0});
                const AICompactTileState move{static_cast<std::uint8_t>(cell), GamePieceColor::Green};
                AIMinMaxBoardGameStateNode* root =
                    forest.arena->New(nullptr, _generator.Rules().values.neutralValue, move,
                                      AIBoardState{}.With(cell, GamePieceColor::Green));
                _generator.GenerateStates(*forest.arena, root, move, GamePieceColor::Green,
                                          _settings.maxPlayers * _settings.gamePiecesPerPlayer,
                                          _aiSettings.minMaxDepth, neverSet);
                // Taken only after the tree is built, so generation stays parallel and just the
                // append is serialized.
                const std::lock_guard lock(appendMutex);
                forest.boardStates.push_back(root);
            }
        });
    AIDecisionContext{{}, _aiSettings, {}, _log}.LogElapsed(
        "", "AIMinMaxDeployPhaseBoardStates.GenerateStates execution time is", start);
    return forest;
}

} // namespace Quorvel::Game::Tessik::Engine
