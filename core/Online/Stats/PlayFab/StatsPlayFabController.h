/*
 * Routes online statistics events between senders and listeners that need no reference to each
 * other. A look-up starts with GetPlayerStatistics, is picked up by the behaviour subscribed to
 * GetPlayerStatisticsEvent, and comes back through PlayerStatisticsRetrieved; the game-over upload
 * announces its answer through GameOverServerUpdated. Each of these methods passes its sender and
 * arguments on unchanged through one shared helper.
 */
#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "core/Engine/Stats/IStatsManager.h"
#include "core/Online/Stats/PlayFab/StatsPlayFabEventArgs.h"
#include "runtime/events/Event.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Core::Online
{

// The hub of the online statistics: the game-over upload's answer and the statistic look-ups.
class StatsPlayFabController : public Engine::ControllerBaseSingleton<StatsPlayFabController>
{
public:
    // The scene object whose children hold the stats manager (set in the scene, optional).
    Runtime::Ref<Runtime::GameObject> statsManagerObject;
    // Not owned: it points at a component found by OnSingletonAwake and stays null when
    // statsManagerObject is unset or has no such component, so check it before use.
    Engine::IStatsManager* StatsManager = nullptr;

    Runtime::Event<FlushStatsEventArgs> FlushStatsEvent;
    Runtime::Event<StatsPlayFabGameOverServerUpdatedEventArgs> GameOverServerUpdatedEvent;
    Runtime::Event<StatsPlayFabGetPlayerStatisticsEventArgs> GetPlayerStatisticsEvent;
    Runtime::Event<StatsPlayFabPlayerStatisticsRetrievedEventArgs> PlayerStatisticsRetrievedEvent;

    void FlushStats(Runtime::EventSender _sender, FlushStatsEventArgs& _args)
    {
        RaiseIfHeard(FlushStatsEvent, _sender, _args);
    }
    void GameOverServerUpdated(Runtime::EventSender _sender,
                               StatsPlayFabGameOverServerUpdatedEventArgs& _args)
    {
        RaiseIfHeard(GameOverServerUpdatedEvent, _sender, _args);
    }
    void GetPlayerStatistics(Runtime::EventSender _sender, StatsPlayFabGetPlayerStatisticsEventArgs& _args)
    {
        RaiseIfHeard(GetPlayerStatisticsEvent, _sender, _args);
    }
    void PlayerStatisticsRetrieved(Runtime::EventSender _sender,
                                   StatsPlayFabPlayerStatisticsRetrievedEventArgs& _args)
    {
        RaiseIfHeard(PlayerStatisticsRetrievedEvent, _sender, _args);
    }

protected:
    void OnSingletonAwake() override
    {
        if (auto* holder = statsManagerObject.Get())
        {
            StatsManager = holder->GetComponentInChildren<Engine::IStatsManager>();
        }
    }

private:
    // With no subscriber the call does nothing, so a look-up asked for before a handler has
    // subscribed is dropped rather than queued.
    template <class TArgs>
    static void RaiseIfHeard(Runtime::Event<TArgs>& _event, Runtime::EventSender _sender, TArgs& _args)
    {
        if (_event.HasSubscribers())
        {
            _event.Raise(_sender, _args);
        }
    }
};

} // namespace Quorvel::Core::Online
