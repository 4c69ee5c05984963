/*
 * Writes the log lines for deferred raises and deliveries once the inline checks have found
 * logging on. Both functions build their text from the same helpers, which name the sender and
 * receiver and find the frame. Without a logging instance nothing is written.
 */
#include "core/System/Events/DeferredEventTrace.h"

#include "core/System/Logging/Logging.h"
#include "runtime/object/ClassName.h"
#include "runtime/object/Component.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"

#include <cstdint>
#include <string>

namespace Quorvel::Core::CoreSystem
{

namespace
{

// "PlayersTurnManager on 'Players'": the class, and for a component its scene object's name.
std::string Describe(const Runtime::Component* _component)
{
    return _component->ClassName() + " on '" + _component->Owner().Name() + "'";
}

std::string Describe(Runtime::EventSender _sender)
{
    // Components are tried first, as only they have a scene object to name; other senders give
    // just their class.
    if (const auto* component = _sender.As<Runtime::Component>())
        return Describe(component);
    return _sender ? _sender.ClassName() : "nobody";
}

std::uint64_t Frame(const Runtime::Component* _receiver)
{
    // The frame comes from the receiver's world, so a queue without a receiver logs frame 0.
    return _receiver != nullptr ? _receiver->World().Time().FrameCount() : 0;
}

} // namespace

void DeferredEventTrace::LogRaised(const std::type_info& _event, Runtime::EventSender _sender,
                                   const Runtime::Component* _receiver)
{
    if (const Logging* log = Logging::Instance())
        log->Log("Deferred {0} raised by {1} for {2}, frame {3}", Runtime::ClassName(_event),
                 Describe(_sender), _receiver != nullptr ? Describe(_receiver) : "a queue", Frame(_receiver));
}

// Called just before the handler runs, so a raise whose handler threw is logged again at the next
// processing.
void DeferredEventTrace::LogDelivered(const std::type_info& _event, Runtime::EventSender _sender,
                                      const Runtime::Component* _receiver)
{
    if (const Logging* log = Logging::Instance())
        log->Log("Deferred {0} from {1} delivered to {2}, frame {3}", Runtime::ClassName(_event),
                 Describe(_sender), _receiver != nullptr ? Describe(_receiver) : "a queue", Frame(_receiver));
}

} // namespace Quorvel::Core::CoreSystem
