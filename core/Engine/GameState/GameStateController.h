#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "core/Engine/GameState/GameStateChangedEventArgs.h"
#include "core/Engine/GameState/GameStateEndedEventArgs.h"
#include "runtime/events/Event.h"
#include "runtime/events/EventSender.h"

namespace Quorvel::Core::Engine
{

// Where the GameStateManager announces every change of state and, once the game has ended, the end.
class GameStateController : public ControllerBaseSingleton<GameStateController>
{
public:
    Runtime::Event<GameStateChangedEventArgs> GameStateChangedEvent;
    Runtime::Event<GameStateEndedEventArgs> GameStateEndedEvent;

    void GameStateChanged(Runtime::EventSender _sender, GameStateChangedEventArgs& _args);
    void GameStateEnded(Runtime::EventSender _sender, GameStateEndedEventArgs& _args);
};

} // namespace Quorvel::Core::Engine
