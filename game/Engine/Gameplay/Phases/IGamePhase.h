/*
 * Lets callers such as piece selection read a phase's rules without knowing its concrete class.
 */
#pragma once

#include <string>

namespace Quorvel::Game::Tessik::Engine
{

class GameplayGameRules;

class IGamePhase
{
public:
    virtual ~IGamePhase() = default;

    virtual const GameplayGameRules& GameRules() const = 0;
    virtual const std::string& Name() const = 0;
};

} // namespace Quorvel::Game::Tessik::Engine
