#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "core/Engine/GameState/EndGameController.h"
#include "core/Engine/GameState/EndGameTriggeredEventArgs.h"
#include "core/Engine/GameState/EndedGameStateCommand.h"
#include "core/Engine/GameState/GameMode.h"
#include "core/Engine/GameState/GameState.h"
#include "core/Engine/GameState/GameStateChangedEventArgs.h"
#include "core/Engine/GameState/GameStateController.h"
#include "core/Engine/GameState/IGameStateCommand.h"
#include "core/System/Events/EventArgs.h"
#include "runtime/events/EventHandler.h"
#include "runtime/events/EventSender.h"
#include "runtime/object/Ref.h"

#include <map>
#include <memory>

namespace Quorvel::Core::Engine
{

// Keeps the scene's game state. A change is announced at once (GameStateChangedEvent) but State
// follows it one delivery later, when the manager's own deferred handler runs: that is also when the
// state's command runs, so the end of a game is announced (GameStateEndedEvent) one update after the
// change to Ended. It must be on the same scene object as the GameStateController, and the
// EndGameController must exist before it.
class GameStateManager : public ManagerBaseSingleton<GameStateManager>
{
public:
    // Set by the scene builder: the kind of game this scene plays.
    std::shared_ptr<const Engine::GameMode> gameMode;

    GameStateManager() : gameStateChangedEventArgs(this) {}
    // One per scene, holding commands and subscriptions bound to itself: not cloned.
    GameStateManager(const GameStateManager&) = delete;

    // Announces a change to any state; there is no table of allowed moves.
    void SetState(GameState _state);

    GameState State() const { return state; }
    void State(GameState _state) { state = _state; }
    const Engine::GameMode* GameMode() const { return gameMode.get(); }

protected:
    void OnSingletonAwake() override;
    void Start() override { SetState(GameState::Started); }

private:
    void HandleGameStateChanged(Runtime::EventSender _sender, GameStateChangedEventArgs& _args);
    void HandleEndGameTriggered(Runtime::EventSender _sender, EndGameTriggeredEventArgs& _args);
    EndedGameStateCommand* EndedCommand() const;

    std::map<GameState, std::unique_ptr<IGameStateCommand>> gameStateCommands;
    GameState state = GameState::NotStarted;
    Runtime::Ref<GameStateController> gameStateController;
    Runtime::EventHandler<GameStateChangedEventArgs>* gameStateChangedEventHandlerToken = nullptr;
    Runtime::EventHandler<EndGameTriggeredEventArgs>* endGameTriggeredEventHandlerToken = nullptr;
    GameStateChangedEventArgs gameStateChangedEventArgs;
};

} // namespace Quorvel::Core::Engine
