/*
 * Runs a computer turn as two coroutines that hand their heavy work to workers and wait for either
 * a result or a time-out flag. SelectPiece names the piece and sometimes its destination; the
 * caller passes that destination to SelectTile, which reports the point to press. Each worker
 * captures its own copy of the context, so it can keep running after the routine has given up on
 * it. The result is tested again after the wait, because the loop may have ended through the flag
 * alone. RunToEnd drives either routine synchronously when its waits block.
 */
#include "game/Engine/AI/AIComputerDecision.h"

#include "game/Engine/AI/AIGamePieceSelection.h"
#include "game/Engine/AI/AIPublishedResult.h"
#include "game/Engine/AI/AITileSelection.h"

#include <stdexcept>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
// Lists a player's pieces by index, including those not on the board yet. _player must be a valid
// index into the snapshot's players.
std::vector<AIPieceRef> PiecesOf(const AIBoardSnapshot& _snapshot, int _player)
{
    std::vector<AIPieceRef> pieces;
    const auto& cells = _snapshot.players[static_cast<std::size_t>(_player)].pieceCells;
    for (int piece = 0; piece < static_cast<int>(cells.size()); ++piece)
    {
        pieces.push_back({_player, piece});
    }
    return pieces;
}

std::chrono::milliseconds Timeout(const AIDecisionContext& _context)
{
    return std::chrono::milliseconds(_context.settings.timeout);
}
} // namespace

Runtime::Routine AIComputerDecision::SelectPiece(AIDecisionContext _context, bool _deployPhase,
                                                 AIDecisionWaiter& _waiter, std::mt19937& _random,
                                                 PieceCallback _choose)
{
    // This reference stays valid across suspensions because _context is a by-value parameter and
    // therefore lives in the coroutine frame.
    const AIBoardSnapshot& snapshot = _context.snapshot;
    const auto start = _context.clock->Now();
    const CancellationToken token;
    // The timer starts before any work, so one time-out covers the whole routine, including all
    // the opponents' searches in the look-ahead.
    _context.clock->CancelAfter(token, Timeout(_context));
    if (_deployPhase)
    {
        // A negative index means the AI has no piece left to place; the routine then ends without
        // calling _choose.
        const int spare = AIGamePieceSelection::FirstPieceWithoutTile(snapshot);
        if (spare < 0)
        {
            co_return;
        }
        // NotOnBoard leaves the destination open, and SelectTile then runs its own deploy search.
        PieceChoice choice{{snapshot.aiPlayer, spare}, AIBoardSnapshot::NotOnBoard};
        // The count covers all players. With two players of three pieces and five placed it is 1,
        // and since a spare piece of the AI was found above, that last piece is the AI's own.
        if (snapshot.PiecesWithoutTile() == 1)
        {
            // The last piece of the deploy phase: look ahead at each opponent's first moves.
            std::vector<AIPieceRef> runningPieces;
            std::vector<BestMoves> lists; // keeps the candidates' trees alive until they are compared
            std::vector<BestMoveProperties> candidates;
            for (int player = 0; player < static_cast<int>(snapshot.players.size()); ++player)
            {
                if (player == snapshot.aiPlayer)
                {
                    continue;
                }
                const std::vector<AIPieceRef> own = PiecesOf(snapshot, player);
                // The list grows from one opponent to the next. With players 0, 1 and 2 and the AI
                // as 1, the first search gets the pieces of 0 and the second those of 0 and 2. The
                // worker captures a copy, so later growth does not reach it.
                runningPieces.insert(runningPieces.end(), own.begin(), own.end());
                const auto result = AIPublishedResult<BestMoves>::Start(
                    [_context, player, runningPieces, token]
                    {
                        return std::optional(AIGamePieceSelection::GetBestMovesOnBoardPhase(
                            _context, player, runningPieces, token));
                    });
                // The flag stays set once the time is up. The remaining opponents' searches are
                // still started but no longer waited for, and count only if they are ready at
                // once. With a time-out of 1000 ms, a first search that takes 800 leaves about 200
                // for the next.
                while (!result.IsReady() && !token.IsCancellationRequested())
                {
                    co_await AIWaitStep{_waiter, result.Progress(), token};
                }
                if (result.IsReady())
                {
                    lists.push_back(result.Value());
                    candidates.insert(candidates.end(), lists.back().moves.begin(), lists.back().moves.end());
                }
            }
            // Without a tile from the look-ahead, for instance when no search finished, the choice
            // keeps NotOnBoard and the piece is still pressed.
            if (const auto tile = AIGamePieceSelection::LookAheadTile(snapshot, candidates, _context.values))
            {
                choice.selectedTile = *tile;
            }
            _context.LogElapsed("SelectPieceDeployPhase", "Total AI move time is", start);
        }
        _choose(choice);
        co_return;
    }

    const auto result = AIPublishedResult<BestMoves>::Start(
        [_context, pieces = PiecesOf(snapshot, snapshot.aiPlayer), token]
        {
            return std::optional(AIGamePieceSelection::GetBestMovesOnBoardPhase(
                _context, _context.snapshot.aiPlayer, pieces, token));
        });
    while (!result.IsReady() && !token.IsCancellationRequested())
    {
        co_await AIWaitStep{_waiter, result.Progress(), token};
    }
    std::optional<AIGamePieceSelection::OnBoardMove> move;
    if (result.IsReady())
    {
        // A finished search may still yield no move, so this stays optional and shares the random
        // fallback with a time-out.
        move = AIGamePieceSelection::ChooseOnBoardMove(snapshot, result.Value().moves, _context.values);
        if (move)
        {
            _context.LogElapsed("SelectPieceOnBoardPhase", "Total AI move time is", start);
        }
    }
    if (!move)
    {
        // Draws from the routine's own generator, and only here, so a turn decided by the search
        // does not advance it.
        move = AIGamePieceSelection::RandomOnBoardMove(snapshot, _random);
    }
    if (move)
    {
        _choose({move->piece, move->target});
    }
    // Otherwise no piece can move: nothing is pressed and the turn runs out.
}

// Settles the point in order of preference: the worker's result, then the point already chosen,
// then a random free one. _press is called in each of these cases.
Runtime::Routine AIComputerDecision::SelectTile(AIDecisionContext _context, bool _deployPhase,
                                                int _selectedTile, std::chrono::milliseconds _timeout,
                                                AIDecisionWaiter& _waiter, std::mt19937& _random,
                                                TileCallback _press)
{
    const CancellationToken token;
    _context.clock->CancelAfter(token, _timeout);
    // The worker draws from a generator of its own: one that outlives its time-out must not share
    // the routine's.
    const std::uint32_t workerSeed = _random();
    const auto result = AIPublishedResult<int>::Start(
        [_context, _deployPhase, _selectedTile, workerSeed]
        {
            // A point named by the piece routine is passed through without a search.
            if (_selectedTile != AIBoardSnapshot::NotOnBoard)
            {
                return std::optional(_selectedTile);
            }
            if (!_deployPhase)
            {
                return std::optional<int>(); // no point chosen: the time-out decides
            }
            std::mt19937 workerRandom(workerSeed);
            return std::optional(AITileSelection::SelectGameTileDeployPhase(_context, workerRandom));
        });
    while (!result.IsReady() && !token.IsCancellationRequested())
    {
        co_await AIWaitStep{_waiter, result.Progress(), token};
    }
    // A result the worker publishes after this point is dropped with the routine. When the piece's
    // decision already named the point (every on-board move), a worker that never ran (a busy pool)
    // changes nothing: a random free point would not be a neighbour of the piece, and the turn would
    // run out.
    _press(result.IsReady() ? result.Value()
           : _selectedTile != AIBoardSnapshot::NotOnBoard
               ? _selectedTile
               : AITileSelection::SelectRandomFreeTile(_context.snapshot, _random));
}

// Resumes the routine exactly once, so it must reach its end without suspending for a later frame.
void AIComputerDecision::RunToEnd(Runtime::Routine _routine)
{
    const Runtime::Routine::Handle handle = _routine.Release();
    handle.resume();
    // Both the state and the exception are read before destroy, which frees the coroutine frame
    // and its promise. The checks come after it, so the frame is released on the throwing paths
    // too.
    const bool done = handle.done();
    const std::exception_ptr failure = handle.promise().failure;
    handle.destroy();
    if (!done)
    {
        throw std::logic_error("AIComputerDecision.RunToEnd - a wait suspended the routine");
    }
    if (failure)
    {
        std::rethrow_exception(failure);
    }
}

} // namespace Quorvel::Game::Tessik::Engine
