/*
 * Drives the game through its states by announcing each change and then reacting to its own
 * announcement. SetState raises the change at the controller; the manager's deferred subscription
 * later brings it to HandleGameStateChanged, which stores the state and runs the command
 * registered for it. An end-of-game announcement joins the same path as a change to Ended, with
 * its reason handed to the ended command. OnSingletonAwake has to run first, since it finds the
 * controller, subscribes and registers the commands.
 */
#include "core/Engine/GameState/GameStateManager.h"

#include "core/Engine/GameState/PausedGameStateCommand.h"
#include "core/Engine/GameState/StartedGameStateCommand.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Core::Engine
{

using CoreSystem::Logging;

void GameStateManager::SetState(GameState _state)
{
    gameStateChangedEventArgs.SetGameState(this, _state);
    // Without a controller only the arguments are updated: nothing is announced, so the state
    // field keeps its value.
    if (auto* controller = gameStateController.Get())
        controller->GameStateChanged(this, gameStateChangedEventArgs);
}

void GameStateManager::OnSingletonAwake()
{
    gameStateController = GetComponent<GameStateController>();
    EndGameController* endGameController = EndGameController::Instance();
    if (!gameStateController || !endGameController)
        Logging::Live()->LogError(
            "{0}.Awake - GameObject [{1}] needs a GameStateController on its own object and "
            "an EndGameController created before it; the game state will not change.",
            ClassName(), Owner().Name());

    // Each subscription depends on its own controller alone, so a missing one does not prevent the
    // other.
    if (gameStateController)
        gameStateChangedEventHandlerToken =
            &DeferedEventQueueManagerRef().Subscribe<GameStateChangedEventArgs>(
                *gameStateController, gameStateController->GameStateChangedEvent,
                [this](Runtime::EventSender _sender, GameStateChangedEventArgs& _args)
                { HandleGameStateChanged(_sender, _args); });
    if (endGameController)
        endGameTriggeredEventHandlerToken =
            &DeferedEventQueueManagerRef().Subscribe<EndGameTriggeredEventArgs>(
                *endGameController, endGameController->EndGameTriggeredEvent,
                [this](Runtime::EventSender _sender, EndGameTriggeredEventArgs& _args)
                { HandleEndGameTriggered(_sender, _args); });

    state = GameState::NotStarted;
    auto registerCommand = [this](std::unique_ptr<IGameStateCommand> _command)
    {
        const GameState type = _command->GameStateType();
        // The command supplies its own key; registering a second one for the same state would
        // replace and destroy the first.
        gameStateCommands[type] = std::move(_command);
    };
    registerCommand(std::make_unique<StartedGameStateCommand>());
    registerCommand(std::make_unique<PausedGameStateCommand>());
    registerCommand(std::make_unique<EndedGameStateCommand>());
}

void GameStateManager::HandleGameStateChanged(Runtime::EventSender, GameStateChangedEventArgs& _args)
{
    state = _args.State();
    // NotStarted has no command, so a change to it only updates the field.
    if (auto found = gameStateCommands.find(state); found != gameStateCommands.end())
        found->second->Execute(*this);
}

void GameStateManager::HandleEndGameTriggered(Runtime::EventSender, EndGameTriggeredEventArgs& _args)
{
    SetState(GameState::Ended);
    // Storing the reason after SetState is still in time: the ended command runs at a later
    // delivery, and only then reads EndGame.
    if (auto* command = EndedCommand())
        command->EndGame = _args.EndGame();
}

EndedGameStateCommand* GameStateManager::EndedCommand() const
{
    auto found = gameStateCommands.find(GameState::Ended);
    return found == gameStateCommands.end() ? nullptr
                                            : dynamic_cast<EndedGameStateCommand*>(found->second.get());
}

} // namespace Quorvel::Core::Engine
