#pragma once

#include "game/Engine/Gameplay/Phases/GameplayGameRules.h"
#include "game/Engine/Gameplay/Phases/IGamePhase.h"

#include <string>

namespace Quorvel::Game::Tessik::Engine
{

// A phase asset: its rules and its shown name. Which concrete class a phase is tells the game what kind
// of phase it is (move legality and the computer player test for GamePhaseOnBoard).
class GamePhaseBase : public IGamePhase
{
public:
    const GameplayGameRules& GameRules() const override { return gameRules; }
    const std::string& Name() const override { return name; }

protected:
    GamePhaseBase(std::string _name, GameplayGameRules _gameRules)
        : gameRules(_gameRules), name(std::move(_name))
    {
    }

private:
    GameplayGameRules gameRules;
    std::string name;
};

} // namespace Quorvel::Game::Tessik::Engine
