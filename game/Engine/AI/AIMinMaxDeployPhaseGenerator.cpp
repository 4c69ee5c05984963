/*
 * Builds the deploy tree depth first. A root's rows are tested once; then each node is scored and,
 * unless it is won, out of budget or pruned, gets a green and a red child on its free cells.
 * Expand and ExpandCandidate call each other, passing down the row tests with one move and one
 * depth less. A child is queued on its parent only after its own subtree has been built. Upper
 * levels may run as tasks that share the arena, the token and the parent's queue.
 */
#include "game/Engine/AI/AIMinMaxDeployPhaseGenerator.h"

#include "game/Engine/AI/AIBreakableLoop.h"

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
// Levels below the call whose loops run as tasks: (2F)^2 subtrees keep every core busy, and
// below that a task would cost more than the nodes it builds.
constexpr int ParallelLevels = 2;
// A subtree only a couple of moves deep is built faster by one thread than handed out as tasks.
constexpr int MinParallelBudget = 3;
} // namespace

void AIMinMaxDeployPhaseGenerator::GenerateStates(AIMinMaxNodeArena& _arena,
                                                  AIMinMaxBoardGameStateNode* _currentGameState,
                                                  AICompactTileState /*_currentMove*/,
                                                  GamePieceColor _maximizerColor, int _possibleNextMoves,
                                                  int _depth,
                                                  const CancellationToken& cancellationToken) const
{
    const auto rows =
        AIMinMaxNodeScoring::TestBoard(*rules.geometry, rules.winRowCount, _currentGameState->boardState);
    Expand(_arena, _currentGameState, rows, _maximizerColor, _possibleNextMoves, _depth, cancellationToken,
           0);
}

// Scores _node before anything else, so a leaf or a pruned node still holds its static value.
// _rows must belong to _node's own board, because the score is read from them and not from the
// board.
void AIMinMaxDeployPhaseGenerator::Expand(AIMinMaxNodeArena& _arena, AIMinMaxBoardGameStateNode* _node,
                                          const AIMinMaxNodeScoring::BoardRows& _rows,
                                          GamePieceColor _maximizerColor, int _possibleNextMoves, int _depth,
                                          const CancellationToken& _token, int _level) const
{
    const auto score = AIMinMaxNodeScoring::FromRows(rules.values, _rows, _maximizerColor);
    _node->value = score.value;
    // Both limits drop by one per level, so the smaller one decides: 6 moves with a depth of 2
    // give two levels of children.
    if (score.terminal || _possibleNextMoves < 1 || _depth < 1)
    {
        return;
    }
    // With 4 moves left at the root, levels 0 and 1 (4 and 3 left) run as tasks and level 2 does
    // not; with 3 left, only level 0 does.
    const bool parallel = _level < ParallelLevels && _possibleNextMoves >= MinParallelBudget;
    const auto stop = [&] { return _token.IsCancellationRequested() || _arena.Exhausted(); };
    const int side = rules.geometry->Side();
    const BoardGeometry::CellMask occupied = _node->boardState.Occupied();
    AIBreakableLoop::Run(side, parallel, stop,
                         [&](int _row)
                         {
                             AIBreakableLoop::Run(side, parallel, stop,
                                                  [&](int _column)
                                                  {
                                                      // The candidate (row * axis.x, column * axis.y) with
                                                      // the axis (1, -1): cell (row, -column).
                                                      const int index = _row * side + (side - 1 - _column);
                                                      // With a side of 3, row 1 gives index 5 for column 0
                                                      // and index 3 for column 2, so a row is numbered
                                                      // from its highest index down.
                                                      if (((occupied >> index) & 1u) == 0)
                                                      {
                                                          ExpandCandidate(_arena, _node, _rows, index,
                                                                          _maximizerColor, _possibleNextMoves,
                                                                          _depth, _token, _level, parallel);
                                                      }
                                                  });
                         });
}

void AIMinMaxDeployPhaseGenerator::ExpandCandidate(AIMinMaxNodeArena& _arena,
                                                   AIMinMaxBoardGameStateNode* _node,
                                                   const AIMinMaxNodeScoring::BoardRows& _rows, int _index,
                                                   GamePieceColor _maximizerColor, int _possibleNextMoves,
                                                   int _depth, const CancellationToken& _token, int _level,
                                                   bool _parallel) const
{
    const BoardGeometry& geometry = *rules.geometry;
    const AIBoardState board = _node->boardState;
    const auto cellIndex = static_cast<std::uint8_t>(_index);
    // _index must be free in both masks, since a bit is set and none is cleared. With green 0b001,
    // red 0b010 and index 2, greenBoard is 0b101 and 0b010, redBoard 0b001 and 0b110.
    const AIBoardState greenBoard{board.green | (1u << _index), board.red};
    const AIBoardState redBoard{board.green, board.red | (1u << _index)};
    AIMinMaxBoardGameStateNode* green =
        _arena.New(_node, rules.values.neutralValue, {cellIndex, GamePieceColor::Green}, greenBoard);
    AIMinMaxBoardGameStateNode* red =
        _arena.New(_node, rules.values.neutralValue, {cellIndex, GamePieceColor::Red}, redBoard);
    // A placement leaves the other colour's pieces alone, so its tests come from the parent and
    // each child costs one TestRows call.
    const AIMinMaxNodeScoring::BoardRows greenRows{geometry.TestRows(greenBoard.green, rules.winRowCount),
                                                   _rows.red};
    const AIMinMaxNodeScoring::BoardRows redRows{_rows.green,
                                                 geometry.TestRows(redBoard.red, rules.winRowCount)};
    Expand(_arena, green, greenRows, _maximizerColor, _possibleNextMoves - 1, _depth - 1, _token, _level + 1);
    Expand(_arena, red, redRows, _maximizerColor, _possibleNextMoves - 1, _depth - 1, _token, _level + 1);
    // _parallel is the flag the caller's loops ran with: when it is set, several tasks may append
    // to this node's queue at once, so the order of the children can vary between runs.
    if (_parallel)
    {
        _node->nextMoves.Enqueue(green);
        _node->nextMoves.Enqueue(red);
    }
    else
    {
        _node->nextMoves.EnqueueExclusive(green);
        _node->nextMoves.EnqueueExclusive(red);
    }
}

} // namespace Quorvel::Game::Tessik::Engine
