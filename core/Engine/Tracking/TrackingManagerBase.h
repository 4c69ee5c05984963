#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "core/Engine/Tracking/TrackingEventChangedEventArgs.h"
#include "runtime/events/Event.h"

namespace Quorvel::Core::Engine
{

// A controller with one tracking event; nothing in this game raises or hears it.
template <class T> class TrackingManagerBase : public ControllerBaseSingleton<T>
{
public:
    Runtime::Event<TrackingEventChangedEventArgs> TrackingEventChangedEvent;

    void TrackingEventChanged(Runtime::EventSender _sender, TrackingEventChangedEventArgs& _args)
    {
        if (TrackingEventChangedEvent.HasSubscribers())
        {
            TrackingEventChangedEvent.Raise(_sender, _args);
        }
    }
};

} // namespace Quorvel::Core::Engine
