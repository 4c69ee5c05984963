#pragma once

#include "game/Engine/AI/Play/PlayRound.h"

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace TessikArena
{

// Tallies rounds per opponent (not per seat: the seats swap every round) and prints the table.
class ArenaReport
{
public:
    explicit ArenaReport(std::array<std::string, 2> _names) : names(std::move(_names)) {}

    // _opponentOfSeat[s]: which opponent sat in seat s (seat 0 started).
    void Add(const Quorvel::Game::Tessik::Engine::PlayRound::Result& _round,
             std::array<int, 2> _opponentOfSeat);
    // A round _opponent lost, judged by the perfect table: _thrown when a draw or a win was
    // available at one of its turns.
    void Judge(int _opponent, bool _thrown);
    std::string Table() const;

private:
    struct Side
    {
        int wins = 0;
        int draws = 0;
        int losses = 0;
        int forfeits = 0;
        int thrown = 0;
        std::vector<std::chrono::nanoseconds> decisionTimes;
    };

    std::array<std::string, 2> names;
    std::array<Side, 2> sides;
    std::vector<int> moves;
    bool judged = false;
};

} // namespace TessikArena
