/*
 * Plays one computer turn in two timed steps, first the piece and then the point. Each step makes
 * its own token and arms a timer on it; searches run on a worker while the caller sleeps in slices
 * of one frame until a result is published or the flag is set. The piece step may already name a
 * point, which the point step then keeps. Worker tasks capture copies of the context, because they
 * can outlive the step that started them.
 */
#include "game/Engine/AI/AIComputerPlayer.h"

#include "game/Engine/AI/AICancellationTimers.h"
#include "game/Engine/AI/AIGamePieceSelection.h"
#include "game/Engine/AI/AIPublishedResult.h"
#include "game/Engine/AI/AITileSelection.h"

#include <thread>

namespace Quorvel::Game::Tessik::Engine
{

AIComputerPlayer::AIComputerPlayer(AISettings _settings, std::uint32_t _seed,
                                   std::chrono::microseconds _frame, AITimingLog _log)
    : settings(_settings), random(_seed), frame(_frame), log(std::move(_log))
{
}

template <typename Result>
void AIComputerPlayer::WaitForResultOrFlag(const Result& _result, const CancellationToken& _token) const
{
    // Both conditions can turn true during one sleep, so callers ask IsReady again afterwards; a
    // result that arrives together with the flag is still used.
    while (!_result.IsReady() && !_token.IsCancellationRequested())
    {
        std::this_thread::sleep_for(frame);
    }
}

std::optional<AIComputerPlayer::Move> AIComputerPlayer::Decide(const AIBoardSnapshot& _snapshot,
                                                               bool _deployPhase)
{
    const AIDecisionContext context{_snapshot, settings, {}, log};
    const auto piece = _deployPhase ? SelectPieceDeployPhase(context) : SelectPieceOnBoardPhase(context);
    if (!piece)
    {
        return std::nullopt;
    }
    return Move{piece->piece, SelectGameTile(context, _deployPhase, piece->selectedTile)};
}

std::optional<AIComputerPlayer::PieceChoice>
AIComputerPlayer::SelectPieceDeployPhase(const AIDecisionContext& _context)
{
    const AIBoardSnapshot& snapshot = _context.snapshot;
    const CancellationToken token;
    AICancellationTimers::CancelAfter(token, std::chrono::milliseconds(settings.timeout));
    const int piece = AIGamePieceSelection::FirstPieceWithoutTile(snapshot);
    if (piece < 0)
    {
        return std::nullopt;
    }
    // NotOnBoard leaves the point open: SelectGameTile then runs its own deploy-phase selection
    // instead of taking over a given point.
    PieceChoice choice{{snapshot.aiPlayer, piece}, AIBoardSnapshot::NotOnBoard};
    if (snapshot.PiecesWithoutTile() != 1)
    {
        return choice;
    }

    // The last piece of the deploy phase: look ahead into the opponents' first moves.
    const auto start = std::chrono::steady_clock::now();
    std::vector<AIPieceRef> runningPieces;
    std::vector<BestMoves> lists; // keep every list's trees alive while its nodes are compared
    std::vector<BestMoveProperties> candidates;
    for (int player = 0; player < static_cast<int>(snapshot.players.size()); ++player)
    {
        if (player == snapshot.aiPlayer)
        {
            continue;
        }
        for (int p = 0;
             p < static_cast<int>(snapshot.players[static_cast<std::size_t>(player)].pieceCells.size()); ++p)
        {
            runningPieces.push_back({player, p});
        }
        const auto result = AIPublishedResult<BestMoves>::Start(
            [_context, player, runningPieces, token]
            {
                return std::optional(
                    AIGamePieceSelection::GetBestMovesOnBoardPhase(_context, player, runningPieces, token));
            });
        // The opponents share one token and so one time-out: if the first search takes 700 of 1000
        // ms, about 300 ms remain for the next. Once the flag is set this returns at once, and an
        // opponent whose list is not ready adds no candidates.
        WaitForResultOrFlag(result, token);
        if (result.IsReady())
        {
            lists.push_back(result.Value());
            candidates.insert(candidates.end(), lists.back().moves.begin(), lists.back().moves.end());
        }
    }
    // Without candidates, or without a threatening line among them, the point stays NotOnBoard and
    // the piece is returned all the same.
    if (const auto tile = AIGamePieceSelection::LookAheadTile(snapshot, candidates, _context.values))
    {
        choice.selectedTile = *tile;
    }
    _context.LogElapsed("SelectPieceDeployPhase", "Total AI move time is", start);
    return choice;
}

std::optional<AIComputerPlayer::PieceChoice>
AIComputerPlayer::SelectPieceOnBoardPhase(const AIDecisionContext& _context)
{
    const auto start = std::chrono::steady_clock::now();
    const AIBoardSnapshot& snapshot = _context.snapshot;
    const CancellationToken token;
    AICancellationTimers::CancelAfter(token, std::chrono::milliseconds(settings.timeout));
    std::vector<AIPieceRef> pieces;
    for (int p = 0; p < static_cast<int>(
                            snapshot.players[static_cast<std::size_t>(snapshot.aiPlayer)].pieceCells.size());
         ++p)
    {
        pieces.push_back({snapshot.aiPlayer, p});
    }
    const auto result = AIPublishedResult<BestMoves>::Start(
        [_context, pieces, token]
        {
            return std::optional(AIGamePieceSelection::GetBestMovesOnBoardPhase(
                _context, _context.snapshot.aiPlayer, pieces, token));
        });
    WaitForResultOrFlag(result, token);
    // A search that is late and one that found no move both fall through to the random move, so
    // running out of time does not by itself cost the computer its turn.
    if (result.IsReady())
    {
        if (const auto move =
                AIGamePieceSelection::ChooseOnBoardMove(snapshot, result.Value().moves, _context.values))
        {
            _context.LogElapsed("SelectPieceOnBoardPhase", "Total AI move time is", start);
            return PieceChoice{move->piece, move->target};
        }
    }
    if (const auto move = AIGamePieceSelection::RandomOnBoardMove(snapshot, random))
    {
        return PieceChoice{move->piece, move->target};
    }
    return std::nullopt;
}

int AIComputerPlayer::SelectGameTile(const AIDecisionContext& _context, bool _deployPhase, int _selectedTile)
{
    // A fresh token and timer give this step its full time-out, however long the piece step took.
    const CancellationToken token;
    AICancellationTimers::CancelAfter(token, std::chrono::milliseconds(settings.timeout));
    // The worker draws from its own generator: one that outlives the time-out must not share
    // the routine's.
    const std::uint32_t workerSeed = random();
    const auto result = AIPublishedResult<int>::Start(
        [_context, _deployPhase, _selectedTile, workerSeed]
        {
            if (_selectedTile != AIBoardSnapshot::NotOnBoard)
            {
                return std::optional(_selectedTile);
            }
            // On the board the point is open only if RandomOnBoardMove found no free neighbour.
            // The empty result keeps the caller polling until the flag is set, after which it
            // takes a random free tile.
            if (!_deployPhase)
            {
                return std::optional<int>(); // no point chosen: wait for the time-out
            }
            std::mt19937 workerRandom(workerSeed);
            return std::optional(AITileSelection::SelectGameTileDeployPhase(_context, workerRandom));
        });
    WaitForResultOrFlag(result, token);
    // The fallback may use the member generator because it runs on the calling thread, while the
    // worker only has its own seeded one.
    return result.IsReady() ? result.Value()
                            : AITileSelection::SelectRandomFreeTile(_context.snapshot, random);
}

} // namespace Quorvel::Game::Tessik::Engine
