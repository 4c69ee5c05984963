/*
 * Picks moves for the seats of a rules-level round and builds the seat that matches a difficulty.
 * The random and easy players draw from the position's own list of legal moves, while the other
 * two hand the position to a decision engine or a solved table. An empty result means no move was
 * found, which the round counts as a forfeit.
 */
#include "game/Engine/AI/Play/PlayOpponents.h"

#include <stdexcept>

namespace Quorvel::Game::Tessik::Engine
{

std::optional<PlayMove> RandomPlayOpponent::ChooseMove(const PlayPosition& _position)
{
    const auto moves = _position.LegalMoves();
    if (moves.empty())
    {
        return std::nullopt;
    }
    // The distribution includes both bounds, so 5 moves give an index from 0 to 4. With an empty
    // list, size() - 1 would wrap to a huge value, hence the return above.
    return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
}

std::optional<PlayMove> EasyPlayOpponent::ChooseMove(const PlayPosition& _position)
{
    const auto moves = _position.LegalMoves();
    for (const PlayMove& move : moves)
    {
        // Apply changes the position and passes the turn, so each try needs a fresh copy. The
        // first winning move in list order is taken, without a draw from random.
        if (PlayPosition after = _position; after.Apply(move))
        {
            return move;
        }
    }
    if (moves.empty())
    {
        return std::nullopt;
    }
    return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
}

std::optional<PlayMove> SpecifiedPlayOpponent::ChooseMove(const PlayPosition& _position)
{
    const auto move = computer.Decide(_position.Snapshot(_position.Mover()), _position.DeployPhase());
    if (!move)
    {
        return std::nullopt;
    }
    return PlayMove{move->piece.piece, move->target};
}

std::optional<PlayMove> PerfectPlayOpponent::ChooseMove(const PlayPosition& _position)
{
    return table->BestMove(_position, random);
}

std::unique_ptr<IPlayOpponent> MakePlayOpponent(AIDifficulty _difficulty,
                                                std::shared_ptr<const BoardGeometry> _geometry,
                                                int _piecesPerPlayer, int _winRowCount,
                                                const AISettings& _settings, std::uint32_t _seed,
                                                std::shared_ptr<AISimulatedClock> _clock)
{
    switch (_difficulty)
    {
    case AIDifficulty::Easy:
        return std::make_unique<EasyPlayOpponent>(_seed);
    case AIDifficulty::Hard:
        return std::make_unique<HardPlayOpponent>(std::move(_geometry), _piecesPerPlayer, _winRowCount,
                                                  std::chrono::milliseconds(_settings.timeout),
                                                  std::move(_clock));
    case AIDifficulty::Perfect:
        // Tested while _geometry is still held; the call below moves it away.
        if (_geometry->CellCount() > PerfectPlayer::MaxCells)
        {
            throw std::invalid_argument("the perfect player plays only boards of at most 9 points (3x3)");
        }
        return std::make_unique<PerfectPlayOpponent>(
            PerfectPlayer::Build(std::move(_geometry), _piecesPerPlayer, _winRowCount), _seed);
    // Leaves the switch for the return below, which also serves any value without a case.
    case AIDifficulty::Normal:
        break;
    }
    return std::make_unique<SpecifiedPlayOpponent>(_settings, _seed, std::move(_clock));
}

} // namespace Quorvel::Game::Tessik::Engine
