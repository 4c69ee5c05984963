#pragma once

#include "core/Engine/GameState/IGameStateCommand.h"

namespace Quorvel::Core::Engine
{

// Pausing is the pause menu's work; the state change itself needs nothing more.
class PausedGameStateCommand final : public IGameStateCommand
{
public:
    GameState GameStateType() const override { return GameState::Paused; }
    void Execute(GameStateManager&) override {}
};

} // namespace Quorvel::Core::Engine
