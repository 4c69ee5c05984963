#pragma once

#include "core/Engine/GameState/GameStateEndedEventArgs.h"
#include "core/Engine/GameState/IEndGame.h"
#include "core/Engine/GameState/IGameStateCommand.h"

#include <memory>

namespace Quorvel::Core::Engine
{

// Announces the end of the game, with the reason the manager stored here beforehand.
class EndedGameStateCommand final : public IGameStateCommand
{
public:
    EndedGameStateCommand() : gameStateEndedEventArgs(this) {}
    EndedGameStateCommand(const EndedGameStateCommand&) = delete;
    EndedGameStateCommand& operator=(const EndedGameStateCommand&) = delete;

    std::shared_ptr<const IEndGame> EndGame;

    GameState GameStateType() const override { return GameState::Ended; }
    // Raises GameStateEndedEvent at the manager's controller, with this command as sender.
    void Execute(GameStateManager& _gameStateManager) override;

private:
    GameStateEndedEventArgs gameStateEndedEventArgs;
};

} // namespace Quorvel::Core::Engine
