/*
 * Asks the two seats for moves in turn, on its own copy of the position, until a row, a forfeit or
 * the turn cap ends the round.
 */
#include "game/Engine/AI/Play/PlayRound.h"

namespace Quorvel::Game::Tessik::Engine
{

PlayRound::Result PlayRound::Play(PlayPosition _position, const std::array<IPlayOpponent*, 2>& _seats,
                                  int _turnCap, const AIClock& _clock)
{
    Result result;
    for (int turn = 0; turn < _turnCap; ++turn)
    {
        const int mover = _position.Mover();
        std::optional<PlayMove> move;
        // A mover without a legal move is not asked: no time is recorded, move stays empty and the
        // test below forfeits the round.
        if (!_position.LegalMoves().empty())
        {
            const auto start = _clock.Now();
            move = _seats[static_cast<std::size_t>(mover)]->ChooseMove(_position);
            result.decisionTimes[static_cast<std::size_t>(mover)].push_back(_clock.Now() - start);
        }
        if (!move || !_position.IsLegal(*move))
        {
            result.ending = Ending::Forfeit;
            result.winner = 1 - mover;
            return result;
        }
        ++result.moves;
        if (_position.Apply(*move))
        {
            result.ending = Ending::Row;
            result.winner = mover;
            return result;
        }
    }
    // The cap was reached, so result keeps its defaults: a draw without a winner.
    return result;
}

} // namespace Quorvel::Game::Tessik::Engine
