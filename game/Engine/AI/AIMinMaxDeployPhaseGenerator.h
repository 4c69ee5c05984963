#pragma once

#include "game/Engine/AI/AIGenerationRules.h"
#include "game/Engine/AI/AIMinMaxNodeArena.h"
#include "game/Engine/AI/CancellationToken.h"

namespace Quorvel::Game::Tessik::Engine
{

// The deploy-phase tree: below every node, each free point is offered to both colours (the
// players do not alternate), so F free points give 2 * F children; at most
// min(_possibleNextMoves, _depth) levels.
class AIMinMaxDeployPhaseGenerator
{
public:
    explicit AIMinMaxDeployPhaseGenerator(AIGenerationRules _rules) : rules(std::move(_rules)) {}

    // Scores _currentGameState and builds its whole subtree in _arena; returns when it is
    // complete or pruned by the token (or by the arena's cap). _currentMove is not read.
    void GenerateStates(AIMinMaxNodeArena& _arena, AIMinMaxBoardGameStateNode* _currentGameState,
                        AICompactTileState _currentMove, GamePieceColor _maximizerColor,
                        int _possibleNextMoves, int _depth, const CancellationToken& cancellationToken) const;

    const AIGenerationRules& Rules() const { return rules; }

private:
    void Expand(AIMinMaxNodeArena& _arena, AIMinMaxBoardGameStateNode* _node, GamePieceColor _maximizerColor,
                int _possibleNextMoves, int _depth, const CancellationToken& _token, int _level) const;

    AIGenerationRules rules;
};

} // namespace Quorvel::Game::Tessik::Engine
