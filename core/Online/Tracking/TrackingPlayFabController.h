#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "core/System/Events/MutableEventArgs.h"
#include "runtime/events/Event.h"

namespace Quorvel::Core::Online
{

class FlushTrackingEventArgs : public CoreSystem::MutableEventArgs
{
public:
    explicit FlushTrackingEventArgs(CoreSystem::ObjectReference _owner) : MutableEventArgs(_owner) {}
};

// What the tracking behaviours register with. FlushTrackingEvent has no raiser or handler in this game.
class TrackingPlayFabController : public Engine::ControllerBaseSingleton<TrackingPlayFabController>
{
public:
    Runtime::Event<FlushTrackingEventArgs> FlushTrackingEvent;

    void FlushTracking(Runtime::EventSender _sender, FlushTrackingEventArgs& _args)
    {
        if (FlushTrackingEvent.HasSubscribers())
        {
            FlushTrackingEvent.Raise(_sender, _args);
        }
    }
};

} // namespace Quorvel::Core::Online
