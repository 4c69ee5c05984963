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
    // "Won by {0} alignment", or _timedOutText after a time-out, or nothing.
    static std::string WinType(const Core::Engine::IEndGame& _endGame,
                               const std::string& _timedOutText = "Other player timed out");
    // "Move Count - {0}": the winner's moves.
    static std::string MoveCount(const Core::Engine::IEndGame& _endGame);
    // "{0} - {1}m:{2}s" of the elapse-time statistic; empty without one.
    static std::string GameTime(const Core::Engine::StatElapseTime* _stat);
    // "Level {0}": the player's online level.
    static std::string PlayerLevel(std::int32_t _level);
};

} // namespace Quorvel::Game::Tessik::UI
