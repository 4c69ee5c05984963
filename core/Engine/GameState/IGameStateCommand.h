#pragma once

#include "core/Engine/GameState/GameState.h"

namespace Quorvel::Core::Engine
{

class GameStateManager;

// What the GameStateManager runs when the state it acts on becomes GameStateType.
class IGameStateCommand
{
public:
    virtual ~IGameStateCommand() = default;

    virtual GameState GameStateType() const = 0;
    virtual void Execute(GameStateManager& _gameStateManager) = 0;
};

} // namespace Quorvel::Core::Engine
