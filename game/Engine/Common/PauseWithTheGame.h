#pragma once

#include "core/Engine/GameState/GameState.h"
#include "core/Engine/GameState/GameStateChangedEventArgs.h"
#include "core/Engine/GameState/GameStateController.h"
#include "core/System/Events/IDeferedEventQueueManager.h"
#include "core/System/Timers/TimerBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// A count-down of real seconds (the turn time, the session) stands still while the game is paused:
// it pauses when the state turns Paused and resumes when play starts again. Subscribed through the
// owner's deferred queue, which unsubscribes when it goes.
inline void PauseWithTheGame(Core::CoreSystem::IDeferedEventQueueManager& _queue,
                             Core::Engine::GameStateController& _gameState,
                             Core::CoreSystem::TimerBase& _timer)
{
    _queue.Subscribe<Core::Engine::GameStateChangedEventArgs>(
        _gameState, _gameState.GameStateChangedEvent,
        [&_timer](Runtime::EventSender, Core::Engine::GameStateChangedEventArgs& _args)
        {
            if (_args.State() == Core::Engine::GameState::Paused && _timer.IsStarted() && !_timer.IsPaused())
            {
                _timer.Pause();
            }
            else if (_args.State() == Core::Engine::GameState::Started && _timer.IsPaused())
            {
                _timer.Resume();
            }
        });
}

} // namespace Quorvel::Game::Tessik::Engine
