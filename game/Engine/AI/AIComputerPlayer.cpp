/*
 * Plays a full computer turn synchronously by running the piece routine and then the point routine
 * to their ends on one simulated clock.
 */
#include "game/Engine/AI/AIComputerPlayer.h"

namespace Quorvel::Game::Tessik::Engine
{

// Both generators are seeded once and carry on from one Decide to the next, so a decision can
// depend on earlier calls as well as on the seed.
AIComputerPlayer::AIComputerPlayer(AISettings _settings, std::uint32_t _seed,
                                   std::shared_ptr<AISimulatedClock> _clock, AITimingLog _log)
    : settings(_settings), clock(std::move(_clock)), log(std::move(_log)),
      pieceRandom(AIDecisionSeeds::From(_seed).piece), tileRandom(AIDecisionSeeds::From(_seed).tile)
{
}

std::optional<AIComputerPlayer::Move> AIComputerPlayer::Decide(const AIBoardSnapshot& _snapshot,
                                                               bool _deployPhase)
{
    const AIDecisionContext context{_snapshot, settings, {}, log, clock};
    std::optional<AIComputerDecision::PieceChoice> piece;
    // The same object is the context's clock and the routine's waiter. RunToEnd returns only after
    // the routine is destroyed, so the callback may capture locals by reference.
    AIComputerDecision::RunToEnd(AIComputerDecision::SelectPiece(
        context, _deployPhase, *clock, pieceRandom,
        [&](const AIComputerDecision::PieceChoice& _choice) { piece = _choice; }));
    if (!piece)
    {
        return std::nullopt;
    }
    Move move{piece->piece, AIBoardSnapshot::NotOnBoard};
    AIComputerDecision::RunToEnd(AIComputerDecision::SelectTile(
        context, _deployPhase, piece->selectedTile, std::chrono::milliseconds(settings.timeout), *clock,
        tileRandom, [&](int _cell) { move.target = _cell; }));
    return move;
}

} // namespace Quorvel::Game::Tessik::Engine
