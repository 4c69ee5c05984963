#include "game/Engine/AI/Play/PlayOpponents.h"

namespace Quorvel::Game::Tessik::Engine
{

std::optional<PlayMove> RandomPlayOpponent::ChooseMove(const PlayPosition& _position)
{
    const auto moves = _position.LegalMoves();
    if (moves.empty())
    {
        return std::nullopt;
    }
    return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
}

std::optional<PlayMove> EasyPlayOpponent::ChooseMove(const PlayPosition& _position)
{
    const auto moves = _position.LegalMoves();
    for (const PlayMove& move : moves)
    {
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

} // namespace Quorvel::Game::Tessik::Engine
