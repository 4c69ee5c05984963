#pragma once

#include "game/Engine/Gameplay/Phases/GamePhaseBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// Every piece is on the board; a turn slides one along a line to a free neighbouring point.
class GamePhaseOnBoard : public GamePhaseBase
{
public:
    GamePhaseOnBoard(std::string _name, GameplayGameRules _gameRules)
        : GamePhaseBase(std::move(_name), _gameRules)
    {
    }
};

} // namespace Quorvel::Game::Tessik::Engine
