/*
 * Builds the tree of sliding moves depth first. Each node is scored from the row tests handed to
 * it, then its movers are listed, and each mover is tried on each free neighbouring cell. Every
 * such slide becomes a child with its own board, and the move that made it is passed down to
 * decide which side moves next. A child joins its parent's queue only after its subtree has been
 * built, and a win, a spent move budget or the stop test ends the growth.
 */
#include "game/Engine/AI/AIMinMaxOnBoardPhaseGenerator.h"

#include "game/Engine/AI/AIBreakableLoop.h"

#include <array>
#include <bit>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
// The root has a single mover, so the fan-out only widens from the second level on.
constexpr int ParallelLevels = 3;

// One piece that may slide from a node: the cell it leaves and the colour it is put down in.
struct Mover
{
    int index;
    GamePieceColor color;
};
// A subtree only a couple of moves deep is built faster by one thread than handed out as tasks.
constexpr int MinParallelBudget = 3;
} // namespace

void AIMinMaxOnBoardPhaseGenerator::GenerateStates(AIMinMaxNodeArena& _arena,
                                                   AIMinMaxBoardGameStateNode* _currentGameState,
                                                   AICompactTileState _currentMove,
                                                   GamePieceColor _maximizerColor, int _possibleNextMoves,
                                                   int _depth,
                                                   const CancellationToken& cancellationToken) const
{
    const auto rows =
        AIMinMaxNodeScoring::TestBoard(*rules.geometry, rules.winRowCount, _currentGameState->boardState);
    Expand(_arena, _currentGameState, rows, _currentMove, _maximizerColor, _possibleNextMoves, _depth,
           cancellationToken, 0);
}

void AIMinMaxOnBoardPhaseGenerator::Expand(AIMinMaxNodeArena& _arena, AIMinMaxBoardGameStateNode* _node,
                                           const AIMinMaxNodeScoring::BoardRows& _rows,
                                           AICompactTileState _currentMove, GamePieceColor _maximizerColor,
                                           int _possibleNextMoves, int _depth,
                                           const CancellationToken& _token, int _level) const
{
    const BoardGeometry& geometry = *rules.geometry;
    const AIBoardState board = _node->boardState;
    const auto score = AIMinMaxNodeScoring::FromRows(rules.values, _rows, _maximizerColor);
    _node->value = score.value;
    if (score.terminal || _possibleNextMoves <= 0)
    {
        return;
    }

    std::array<Mover, 32> movers{};
    int moverCount = 0;
    // A null parent marks the root, where _currentMove names the piece to move. Below it,
    // _currentMove is the move just made and only its colour is read.
    if (_node->parent == nullptr)
    {
        movers[moverCount++] = {_currentMove.cellIndex, _currentMove.gamePieceColor};
    }
    else
    {
        const BoardGeometry::CellMask maximizer = board.PiecesOf(_maximizerColor);
        // The side that did not move last is chosen: with Green as maximizer, a last move by Red
        // selects the green pieces, and one by Green selects all the others.
        const BoardGeometry::CellMask side =
            _currentMove.gamePieceColor == _maximizerColor ? board.Occupied() & ~maximizer : maximizer;
        // Each round clears the lowest set bit, so 0b10100 yields cells 2 and 4. An empty mask
        // leaves the node a leaf with its static score.
        for (BoardGeometry::CellMask rest = side; rest != 0; rest &= rest - 1)
        {
            const int index = std::countr_zero(rest);
            movers[static_cast<std::size_t>(moverCount++)] = {index, board.ColorAt(index)};
        }
    }

    // With 5 moves left at the root, levels 0 to 2 (5, 4 and 3 left) run as tasks and level 3 does
    // not.
    const bool parallel = _level < ParallelLevels && _possibleNextMoves >= MinParallelBudget;
    const auto stop = [&] { return _token.IsCancellationRequested() || _arena.Exhausted(); };
    AIBreakableLoop::Run(
        moverCount, parallel, stop,
        [&](int _moverIndex)
        {
            const Mover mover = movers[static_cast<std::size_t>(_moverIndex)];
            std::array<int, 8> free{};
            int freeCount = 0;
            // The free neighbours are collected first, so the inner loop has a fixed count to
            // split; a blocked piece gives zero and adds no child.
            for (int neighbour : geometry.LineNeighboursInScanOrder(mover.index))
            {
                if (((board.Occupied() >> neighbour) & 1u) == 0)
                {
                    free[static_cast<std::size_t>(freeCount++)] = neighbour;
                }
            }
            AIBreakableLoop::Run(
                freeCount, parallel, stop,
                [&](int _freeIndex)
                {
                    const int target = free[static_cast<std::size_t>(_freeIndex)];
                    const AICompactTileState move{static_cast<std::uint8_t>(target), mover.color};
                    // The mover's old point is emptied whatever colour it held (a root may move a piece
                    // in another colour than its own).
                    const AIBoardState childBoard =
                        board.With(target, mover.color).With(mover.index, GamePieceColor::Black);
                    AIMinMaxBoardGameStateNode* child =
                        _arena.New(_node, rules.values.neutralValue, move, childBoard);
                    // A slide normally changes one colour, so the other one's tests are reused. A
                    // root piece that stands as Green but moves as Red changes both masks, and
                    // both are tested again.
                    const auto childRows =
                        AIMinMaxNodeScoring::TestChild(geometry, rules.winRowCount, childBoard, board, _rows);
                    Expand(_arena, child, childRows, move, _maximizerColor, _possibleNextMoves - 1,
                           _depth - 1, _token, _level + 1);
                    // Tasks for different movers and targets append to this one queue, so the
                    // exclusive call is kept for loops that did not run as tasks.
                    if (parallel)
                    {
                        _node->nextMoves.Enqueue(child);
                    }
                    else
                    {
                        _node->nextMoves.EnqueueExclusive(child);
                    }
                });
        });
}

} // namespace Quorvel::Game::Tessik::Engine
