#pragma once

#include "game/Engine/AI/AIClock.h"
#include "game/Engine/AI/Play/IPlayOpponent.h"

#include <array>
#include <chrono>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// Plays one rules-level round between two seats (seat 0 starts) and times every decision on
// _clock (the clock the computer's time-outs run on).
class PlayRound
{
public:
    enum class Ending
    {
        Row,         // the winner made a row
        Forfeit,     // the loser had no legal move, or chose none or an illegal one
        TurnCapDraw, // nobody won within the turn cap
    };

    struct Result
    {
        Ending ending = Ending::TurnCapDraw;
        int winner = -1; // seat; -1 for a draw
        int moves = 0;
        std::array<std::vector<std::chrono::nanoseconds>, 2> decisionTimes;
    };

    static Result Play(PlayPosition _position, const std::array<IPlayOpponent*, 2>& _seats, int _turnCap,
                       const AIClock& _clock = *AIClock::Real());
};

} // namespace Quorvel::Game::Tessik::Engine
