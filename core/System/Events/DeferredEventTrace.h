#pragma once

#include "core/System/Logging/Logging.h"
#include "runtime/events/EventSender.h"

#include <typeinfo>

namespace Runtime
{
class Component;
}

namespace Quorvel::Core::CoreSystem
{

// The diagnostic trace of deferred events: while diagnostic logging is on (Logging::Instance()), each
// raise a queue records and each delivery it makes is one log line with the event (its arguments'
// type), the sender, the receiver (the queue's component) and the frame, so the path of a round
// (press, move, turn end, win, panel) can be read from the log. Off, it costs one atomic load, inline:
// every deferred raise and delivery passes here.
struct DeferredEventTrace
{
    static void Raised(const std::type_info& _event, Runtime::EventSender _sender,
                       const Runtime::Component* _receiver)
    {
        if (Logging::EnableLogging.load(std::memory_order_relaxed))
            LogRaised(_event, _sender, _receiver);
    }
    static void Delivered(const std::type_info& _event, Runtime::EventSender _sender,
                          const Runtime::Component* _receiver)
    {
        if (Logging::EnableLogging.load(std::memory_order_relaxed))
            LogDelivered(_event, _sender, _receiver);
    }

private:
    static void LogRaised(const std::type_info& _event, Runtime::EventSender _sender,
                          const Runtime::Component* _receiver);
    static void LogDelivered(const std::type_info& _event, Runtime::EventSender _sender,
                             const Runtime::Component* _receiver);
};

} // namespace Quorvel::Core::CoreSystem
