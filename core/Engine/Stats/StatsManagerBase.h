#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "core/Engine/Stats/IStatsManager.h"
#include "runtime/events/Event.h"

namespace Quorvel::Core::Engine
{

// A player's statistics controller: its statistics attach to it as behaviours, and since a
// controller singleton always updates, their events are delivered in every game state.
template <class T> class StatsManagerBase : public ControllerBaseSingleton<T>, public IStatsManager
{
public:
    Runtime::Event<StatsChangedEventArgs> StatUpdatedEvent;

    void SubscribeStatUpdated(Runtime::EventHandler<StatsChangedEventArgs>& _handler) override
    {
        StatUpdatedEvent.Subscribe(_handler);
    }
    void UnsubscribeStatUpdated(Runtime::EventHandler<StatsChangedEventArgs>& _handler) override
    {
        StatUpdatedEvent.Unsubscribe(_handler);
    }
    void UpdateStat(Runtime::EventSender _sender, StatsChangedEventArgs& _args) override
    {
        if (StatUpdatedEvent.HasSubscribers())
        {
            StatUpdatedEvent.Raise(_sender, _args);
        }
    }
};

} // namespace Quorvel::Core::Engine
