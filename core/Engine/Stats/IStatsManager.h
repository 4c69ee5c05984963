#pragma once

#include "core/Engine/Stats/StatsChangedEventArgs.h"
#include "runtime/events/EventHandler.h"
#include "runtime/events/EventSender.h"

namespace Quorvel::Core::Engine
{

// Where statistics announce their changes.
class IStatsManager
{
public:
    virtual ~IStatsManager() = default;

    virtual void SubscribeStatUpdated(Runtime::EventHandler<StatsChangedEventArgs>& _handler) = 0;
    virtual void UnsubscribeStatUpdated(Runtime::EventHandler<StatsChangedEventArgs>& _handler) = 0;
    // Raises StatUpdatedEvent with the given sender and arguments, if anybody is subscribed.
    virtual void UpdateStat(Runtime::EventSender _sender, StatsChangedEventArgs& _args) = 0;
};

} // namespace Quorvel::Core::Engine
