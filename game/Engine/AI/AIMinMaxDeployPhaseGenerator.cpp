#include "game/Engine/AI/AIMinMaxDeployPhaseGenerator.h"

#include "game/Engine/AI/AIBreakableLoop.h"
#include "game/Engine/AI/AIMinMaxNodeScoring.h"

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
// Levels below the call whose loops run as tasks: (2F)^2 subtrees keep every core busy, and
// below that a task would cost more than the nodes it builds.
constexpr int ParallelLevels = 2;
} // namespace

void AIMinMaxDeployPhaseGenerator::GenerateStates(AIMinMaxNodeArena& _arena,
                                                  AIMinMaxBoardGameStateNode* _currentGameState,
                                                  AICompactTileState /*_currentMove*/,
                                                  GamePieceColor _maximizerColor, int _possibleNextMoves,
                                                  int _depth,
                                                  const CancellationToken& cancellationToken) const
{
    Expand(_arena, _currentGameState, _maximizerColor, _possibleNextMoves, _depth, cancellationToken, 0);
}

void AIMinMaxDeployPhaseGenerator::Expand(AIMinMaxNodeArena& _arena, AIMinMaxBoardGameStateNode* _node,
                                          GamePieceColor _maximizerColor, int _possibleNextMoves, int _depth,
                                          const CancellationToken& _token, int _level) const
{
    const BoardGeometry& geometry = *rules.geometry;
    const auto score = AIMinMaxNodeScoring::ScoreBoard(geometry, rules.values, rules.winRowCount,
                                                       _node->boardState, _maximizerColor);
    _node->value = score.value;
    if (score.terminal || _possibleNextMoves < 1 || _depth < 1)
    {
        return;
    }
    const bool parallel = _level < ParallelLevels;
    const auto stop = [&] { return _token.IsCancellationRequested() || _arena.Exhausted(); };
    const int side = geometry.Side();
    const AIBoardState board = _node->boardState;
    AIBreakableLoop::Run(side, parallel, stop,
                         [&](int _row)
                         {
                             AIBreakableLoop::Run(
                                 side, parallel, stop,
                                 [&](int _column)
                                 {
                                     // The candidate (row * axis.x, column * axis.y) with the axis (1, -1).
                                     const int index = geometry.IndexOf({_row, -_column, 0});
                                     if ((board.Occupied() >> index) & 1u)
                                     {
                                         return;
                                     }
                                     const auto cellIndex = static_cast<std::uint8_t>(index);
                                     AIMinMaxBoardGameStateNode* green = _arena.New(
                                         _node, rules.values.neutralValue, {cellIndex, GamePieceColor::Green},
                                         board.With(index, GamePieceColor::Green));
                                     AIMinMaxBoardGameStateNode* red = _arena.New(
                                         _node, rules.values.neutralValue, {cellIndex, GamePieceColor::Red},
                                         board.With(index, GamePieceColor::Red));
                                     Expand(_arena, green, _maximizerColor, _possibleNextMoves - 1,
                                            _depth - 1, _token, _level + 1);
                                     Expand(_arena, red, _maximizerColor, _possibleNextMoves - 1, _depth - 1,
                                            _token, _level + 1);
                                     if (parallel)
                                     {
                                         _node->nextMoves.Enqueue(green);
                                         _node->nextMoves.Enqueue(red);
                                     }
                                     else
                                     {
                                         _node->nextMoves.EnqueueExclusive(green);
                                         _node->nextMoves.EnqueueExclusive(red);
                                     }
                                 });
                         });
}

} // namespace Quorvel::Game::Tessik::Engine
