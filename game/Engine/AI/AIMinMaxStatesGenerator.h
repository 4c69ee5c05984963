#pragma once

#include "game/Engine/AI/AIGenerationRules.h"
#include "game/Engine/AI/AIMinMaxNodeArena.h"
#include "game/Engine/AI/CancellationToken.h"

#include <stdexcept>

namespace Quorvel::Game::Tessik::Engine
{

// What a boards-states manager's six-argument GenerateStates does: score _currentGameState and
// build its whole subtree in _arena, returning when it is complete or pruned by the token (or by
// the arena's cap).
class AIMinMaxStatesGenerator
{
public:
    // Throws std::invalid_argument for a win row below 1.
    explicit AIMinMaxStatesGenerator(AIGenerationRules _rules) : rules(std::move(_rules))
    {
        if (rules.winRowCount < 1)
        {
            throw std::invalid_argument("AIMinMaxStatesGenerator - the win row must be at least 1");
        }
    }
    virtual ~AIMinMaxStatesGenerator() = default;

    virtual void GenerateStates(AIMinMaxNodeArena& _arena, AIMinMaxBoardGameStateNode* _currentGameState,
                                AICompactTileState _currentMove, GamePieceColor _maximizerColor,
                                int _possibleNextMoves, int _depth,
                                const CancellationToken& cancellationToken) const = 0;

    const AIGenerationRules& Rules() const { return rules; }

protected:
    AIGenerationRules rules;
};

} // namespace Quorvel::Game::Tessik::Engine
