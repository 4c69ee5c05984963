/*
 * Event arguments carrying one value of any type, which handlers read by const reference and
 * replace only through the inherited owner check.
 */
#pragma once

#include "core/System/Events/MutableEventArgs.h"

#include <any>

namespace Quorvel::Core::Engine
{

class TrackingEventChangedEventArgs : public CoreSystem::MutableEventArgs
{
public:
    // Leaves the event empty: has_value() is false until SetTrackingEvent stores one.
    explicit TrackingEventChangedEventArgs(CoreSystem::ObjectReference _owner) : MutableEventArgs(_owner) {}
    TrackingEventChangedEventArgs(CoreSystem::ObjectReference _owner, std::any _trackingEvent)
        : MutableEventArgs(_owner), trackingEvent(std::move(_trackingEvent))
    {
    }

    const std::any& TrackingEvent() const { return trackingEvent; }
    void SetTrackingEvent(CoreSystem::ObjectReference _caller, std::any _stat)
    {
        // Comes first so that a check that throws leaves the stored event unchanged.
        CheckOwner(_caller);
        trackingEvent = std::move(_stat);
    }

private:
    std::any trackingEvent;
};

} // namespace Quorvel::Core::Engine
