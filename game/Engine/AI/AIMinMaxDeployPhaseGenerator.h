#pragma once

#include "game/Engine/AI/AIMinMaxNodeScoring.h"
#include "game/Engine/AI/AIMinMaxStatesGenerator.h"

namespace Quorvel::Game::Tessik::Engine
{

// The deploy-phase tree: below every node, each free point is offered to both colours (the
// players do not alternate), so F free points give 2 * F children; at most
// min(_possibleNextMoves, _depth) levels.
class AIMinMaxDeployPhaseGenerator : public AIMinMaxStatesGenerator
{
public:
    using AIMinMaxStatesGenerator::AIMinMaxStatesGenerator;

    // Scores _currentGameState and builds its whole subtree in _arena; returns when it is
    // complete or pruned by the token (or by the arena's cap). _currentMove is not read.
    void GenerateStates(AIMinMaxNodeArena& _arena, AIMinMaxBoardGameStateNode* _currentGameState,
                        AICompactTileState _currentMove, GamePieceColor _maximizerColor,
                        int _possibleNextMoves, int _depth,
                        const CancellationToken& cancellationToken) const override;

private:
    void Expand(AIMinMaxNodeArena& _arena, AIMinMaxBoardGameStateNode* _node,
                const AIMinMaxNodeScoring::BoardRows& _rows, GamePieceColor _maximizerColor,
                int _possibleNextMoves, int _depth, const CancellationToken& _token, int _level) const;
    // Both children on the free point _index, each with its whole subtree.
    void ExpandCandidate(AIMinMaxNodeArena& _arena, AIMinMaxBoardGameStateNode* _node,
                         const AIMinMaxNodeScoring::BoardRows& _rows, int _index,
                         GamePieceColor _maximizerColor, int _possibleNextMoves, int _depth,
                         const CancellationToken& _token, int _level, bool _parallel) const;
};

} // namespace Quorvel::Game::Tessik::Engine
