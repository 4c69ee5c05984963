#pragma once

#include "game/Engine/AI/AIComputerPlayer.h"
#include "game/Engine/AI/AIDifficulty.h"
#include "game/Engine/AI/Hard/HardPlayer.h"
#include "game/Engine/AI/Perfect/PerfectPlayer.h"
#include "game/Engine/AI/Play/IPlayOpponent.h"

#include <memory>
#include <random>

namespace Quorvel::Game::Tessik::Engine
{

// Any legal move, uniformly.
class RandomPlayOpponent : public IPlayOpponent
{
public:
    explicit RandomPlayOpponent(std::uint32_t _seed) : random(_seed) {}
    std::string Name() const override { return "random"; }
    std::optional<PlayMove> ChooseMove(const PlayPosition& _position) override;

private:
    std::mt19937 random;
};

// The easy computer: any legal move, uniformly, except that it takes a win in one.
class EasyPlayOpponent : public IPlayOpponent
{
public:
    explicit EasyPlayOpponent(std::uint32_t _seed) : random(_seed) {}
    std::string Name() const override { return "easy"; }
    std::optional<PlayMove> ChooseMove(const PlayPosition& _position) override;

private:
    std::mt19937 random;
};

// The hard computer (HardPlayer), with the decision's time-out as its budget on _clock.
class HardPlayOpponent : public IPlayOpponent
{
public:
    HardPlayOpponent(std::shared_ptr<const BoardGeometry> _geometry, int _piecesPerPlayer, int _winRowCount,
                     std::chrono::milliseconds _budget,
                     std::shared_ptr<const AIClock> _clock = AIClock::Real())
        : player(std::move(_geometry), _piecesPerPlayer, _winRowCount), budget(_budget),
          clock(std::move(_clock))
    {
    }
    std::string Name() const override { return "hard"; }
    std::optional<PlayMove> ChooseMove(const PlayPosition& _position) override
    {
        return player.BestMove(_position, *clock, budget, stop);
    }
    void Abandon() override { stop.Cancel(); }

private:
    HardPlayer player;
    CancellationToken stop;
    std::chrono::milliseconds budget;
    std::shared_ptr<const AIClock> clock;
};

// The computer opponent as the game plays it, on a snapshot of the position, its time-outs on
// _clock.
class SpecifiedPlayOpponent : public IPlayOpponent
{
public:
    SpecifiedPlayOpponent(AISettings _settings, std::uint32_t _seed,
                          std::shared_ptr<AISimulatedClock> _clock = std::make_shared<AISimulatedClock>())
        : computer(_settings, _seed, std::move(_clock))
    {
    }
    std::string Name() const override { return "specified"; }
    std::optional<PlayMove> ChooseMove(const PlayPosition& _position) override;

private:
    AIComputerPlayer computer;
};

// The retrograde table's best move.
class PerfectPlayOpponent : public IPlayOpponent
{
public:
    // The table must be solved for the same board, piece count and win row as the rounds played,
    // since its codes are built from those points.
    PerfectPlayOpponent(std::shared_ptr<const PerfectPlayer> _table, std::uint32_t _seed)
        : table(std::move(_table)), random(_seed)
    {
    }
    std::string Name() const override { return "perfect"; }
    std::optional<PlayMove> ChooseMove(const PlayPosition& _position) override;

private:
    // Shared and const, so several players can use one table while each draws ties from its own
    // generator.
    std::shared_ptr<const PerfectPlayer> table;
    std::mt19937 random;
};

// The opponent of a difficulty on a board: Normal is SpecifiedPlayOpponent, whose time-outs run on
// _clock; Hard's budget is _settings.timeout. Throws std::invalid_argument for Perfect on a board
// of more than 9 points.
std::unique_ptr<IPlayOpponent>
MakePlayOpponent(AIDifficulty _difficulty, std::shared_ptr<const BoardGeometry> _geometry,
                 int _piecesPerPlayer, int _winRowCount, const AISettings& _settings, std::uint32_t _seed,
                 std::shared_ptr<AISimulatedClock> _clock = std::make_shared<AISimulatedClock>());

} // namespace Quorvel::Game::Tessik::Engine
