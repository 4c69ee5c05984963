/*
 * Fills the Started entry among the manager's commands; entering that state needs no further work.
 */
#pragma once

#include "core/Engine/GameState/IGameStateCommand.h"

namespace Quorvel::Core::Engine
{

class StartedGameStateCommand final : public IGameStateCommand
{
public:
    GameState GameStateType() const override { return GameState::Started; }
    void Execute(GameStateManager&) override {}
};

} // namespace Quorvel::Core::Engine
