#pragma once

#include "game/Engine/Gameplay/Phases/GamePhaseBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// Players place their spare pieces on free points.
class GamePhaseDeploy : public GamePhaseBase
{
public:
    GamePhaseDeploy(std::string _name, GameplayGameRules _gameRules)
        : GamePhaseBase(std::move(_name), _gameRules)
    {
    }
};

} // namespace Quorvel::Game::Tessik::Engine
