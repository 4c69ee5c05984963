#pragma once

#include "game/Engine/AI/AIMinMaxNodeScoring.h"
#include "game/Engine/AI/AIMinMaxStatesGenerator.h"

namespace Quorvel::Game::Tessik::Engine
{

// The on-board tree: at the root only the given piece moves; below it the side that did not
// make the last move slides one of its pieces to a free neighbour. Only the move budget bounds
// it (_depth is passed on but stops nothing).
class AIMinMaxOnBoardPhaseGenerator : public AIMinMaxStatesGenerator
{
public:
    using AIMinMaxStatesGenerator::AIMinMaxStatesGenerator;

    // _currentMove is the piece to move at a root (its point and the colour it moves as, which
    // need not be the colour its point holds) and, below, the move that made the node.
    void GenerateStates(AIMinMaxNodeArena& _arena, AIMinMaxBoardGameStateNode* _currentGameState,
                        AICompactTileState _currentMove, GamePieceColor _maximizerColor,
                        int _possibleNextMoves, int _depth,
                        const CancellationToken& cancellationToken) const override;

private:
    void Expand(AIMinMaxNodeArena& _arena, AIMinMaxBoardGameStateNode* _node,
                const AIMinMaxNodeScoring::BoardRows& _rows, AICompactTileState _currentMove,
                GamePieceColor _maximizerColor, int _possibleNextMoves, int _depth,
                const CancellationToken& _token, int _level) const;
};

} // namespace Quorvel::Game::Tessik::Engine
