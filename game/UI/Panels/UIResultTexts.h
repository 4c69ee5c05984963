#pragma once

#include "core/Engine/GameState/IEndGame.h"
#include "core/Engine/Stats/StatElapseTime.h"

#include <cstdint>
#include <string>

namespace Quorvel::Game::Tessik::UI
{

// The texts both result panels write about a finished round.
class UIResultTexts
{
public:
    // "Player {0} Wins" with the winner's name.
    static std::string Winner(const Core::Engine::IEndGame& _endGame);
    // "Won by {0} alignment"; after a time-out _timedOutText, or without one "{0} ran out of time" with
    // the name of the player whose time ran out (when the end names them), else "Other player timed
    // out"; nothing for any other end.
    static std::string WinType(const Core::Engine::IEndGame& _endGame, const std::string& _timedOutText = {});
    // "Move Count - {0}": the winner's moves.
    static std::string MoveCount(const Core::Engine::IEndGame& _endGame);
    // "{0} - {1}m:{2}s" of the elapse-time statistic; empty without one.
    static std::string GameTime(const Core::Engine::StatElapseTime* _stat);
    // "Level {0}": the player's online level.
    static std::string PlayerLevel(std::int32_t _level);
};

} // namespace Quorvel::Game::Tessik::UI
