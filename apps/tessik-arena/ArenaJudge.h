#pragma once

#include "game/Engine/AI/Perfect/PerfectPlayer.h"
#include "game/Engine/AI/Play/IPlayOpponent.h"

#include <memory>

namespace TessikArena
{

// An opponent seen through the perfect table: it notes whether, in the current round, the opponent
// was on turn in a position that was not lost (a draw or a win was available), so a lost round can
// be told apart from one that was thrown. Boards of at most 9 points.
class JudgedOpponent : public Quorvel::Game::Tessik::Engine::IPlayOpponent
{
public:
    JudgedOpponent(Quorvel::Game::Tessik::Engine::IPlayOpponent& _opponent,
                   std::shared_ptr<const Quorvel::Game::Tessik::Engine::PerfectPlayer> _table)
        : opponent(_opponent), table(std::move(_table))
    {
    }

    std::string Name() const override { return opponent.Name(); }
    std::optional<Quorvel::Game::Tessik::Engine::PlayMove>
    ChooseMove(const Quorvel::Game::Tessik::Engine::PlayPosition& _position) override
    {
        using Outcome = Quorvel::Game::Tessik::Engine::PerfectPlayer::Outcome;
        hadDrawOrWin = hadDrawOrWin || table->ValueOf(_position).outcome != Outcome::Loss;
        return opponent.ChooseMove(_position);
    }

    void StartRound() { hadDrawOrWin = false; }
    bool HadDrawOrWin() const { return hadDrawOrWin; }

private:
    Quorvel::Game::Tessik::Engine::IPlayOpponent& opponent;
    std::shared_ptr<const Quorvel::Game::Tessik::Engine::PerfectPlayer> table;
    bool hadDrawOrWin = false;
};

} // namespace TessikArena
