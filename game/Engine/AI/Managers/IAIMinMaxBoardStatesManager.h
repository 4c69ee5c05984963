#pragma once

#include "game/Engine/AI/AIBoardState.h"
#include "game/Engine/AI/AIGenerationRules.h"
#include "game/Engine/AI/AIMinMaxBoardGameStateNode.h"
#include "game/Engine/AI/AIMinMaxNodeArena.h"
#include "game/Engine/AI/CancellationToken.h"

#include <cstdint>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// A boards-states manager as the computer's behaviours see it: the five scores and the generator
// of one phase. Main thread only: the behaviours copy Rules() into each decision, so a worker that
// outlives its scene never reaches a manager.
class IAIMinMaxBoardStatesManager
{
public:
    virtual ~IAIMinMaxBoardStatesManager() = default;

    virtual std::int32_t MaximizerWinValue() const = 0;
    virtual std::int32_t NeutralValue() const = 0;
    virtual std::int32_t MaximizerAlignedValue() const = 0;
    virtual std::int32_t MinimizerAlignedValue() const = 0;
    virtual std::int32_t MinimizerWinValue() const = 0;
    // The roots of the last full pre-generation; their trees live in the manager's arena.
    virtual const std::vector<const AIMinMaxBoardGameStateNode*>& BoardStates() const = 0;

    // Scores _currentGameState and builds its subtree in _arena with the scene's board and win
    // row; returns when the subtree is complete or pruned by cancellationToken.
    virtual void GenerateStates(AIMinMaxNodeArena& _arena, AIMinMaxBoardGameStateNode* _currentGameState,
                                AICompactTileState _currentMove, GamePieceColor _maximizerColor,
                                int _possibleNextMoves, int _depth,
                                const CancellationToken& cancellationToken) = 0;

    // The scene's board, win row and this manager's scores, for a decision to copy.
    virtual AIGenerationRules Rules() const = 0;
};

} // namespace Quorvel::Game::Tessik::Engine
