/*
 * Feeds a timer into a whole-second statistic and stops it when the game ends. Awake creates the
 * timer and subscribes to it and to the game state, Start sets it running, and each timer update
 * then writes Value, which announces the statistic.
 */
#include "core/Engine/Stats/StatElapseTime.h"

#include "core/Engine/Stats/EngineGameStateController.h"

namespace Quorvel::Core::Engine
{

StatElapseTime::StatElapseTime()
    : elapseTimerUpatedHandler(
          [this](Runtime::EventSender _sender, CoreSystem::ElapseTimerUpdatedEventArgs& _args)
          { HandleElapseTimerUpated(_sender, _args); })
{
}

void StatElapseTime::Awake()
{
    StatKind::Awake();
    gameStateController = EngineGameStateController();
    // Without a controller the timer still runs, but no state change will stop it.
    if (gameStateController)
    {
        // Subscribe, not AddEvent: the token leaves the event if this stat goes before the controller.
        gameStateChangedEventHandlerToken =
            &DeferedEventQueueManagerRef().Subscribe<GameStateChangedEventArgs>(
                *gameStateController, gameStateController->GameStateChangedEvent,
                [this](Runtime::EventSender _sender, GameStateChangedEventArgs& _args)
                { HandleGameStateChanged(_sender, _args); });
    }
    elapseTimer = std::make_unique<CoreSystem::ElapseTimer>(*this);
    elapseTimer->TimerUpatedEvent.Subscribe(elapseTimerUpatedHandler);
}

void StatElapseTime::Start()
{
    StatKind::Start();
    elapseTimer->Start();
}

void StatElapseTime::HandleElapseTimerUpated(Runtime::EventSender,
                                             CoreSystem::ElapseTimerUpdatedEventArgs& _args)
{
    // The cast drops any fraction, so 12.9 is stored as 12. Value does not compare with the old
    // number, so an unchanged second is announced again.
    Value(static_cast<int>(_args.ElapseTime()));
}

void StatElapseTime::HandleGameStateChanged(Runtime::EventSender, GameStateChangedEventArgs& _args)
{
    if (_args.State() == GameState::Ended)
    {
        elapseTimer->Stop();
    }
}

} // namespace Quorvel::Core::Engine
