#pragma once

#include "core/System/Events/DeferredEventTrace.h"
#include "core/System/Events/EventArgs.h"
#include "core/System/Events/EventQueueElement.h"
#include "core/System/Events/IDeferedEventQueueElement.h"
#include "runtime/events/EventHandler.h"

#include <concepts>
#include <utility>

namespace Quorvel::Core::CoreSystem
{

// Holds one pending raise of an event for one subscriber. The element is its own token: it is the
// handler object subscribed to the event, and a raise only records the sender and arguments; a
// later raise before processing replaces them. DeferedEventQueueElement<> is the plain form.
template <class T = EventArgs>
class DeferedEventQueueElement final : public IDeferedEventQueueElement, public Runtime::EventHandler<T>
{
public:
    explicit DeferedEventQueueElement(EventHandlerFunction<T> _callback)
    {
        QueueElement.EventAction = std::move(_callback);
    }
    DeferedEventQueueElement(const DeferedEventQueueElement&) = delete;
    DeferedEventQueueElement& operator=(const DeferedEventQueueElement&) = delete;

    EventQueueElement<T> QueueElement;

    Runtime::EventHandler<T>& Token() { return *this; }

    void HandleEvent(Runtime::EventSender _sender, T& _args)
    {
        DeferredEventTrace::Raised(typeid(T), _sender, receiver);
        QueueElement.Record(_sender, _args);
    }
    // The plain form's name for the same step; its arguments are the empty ones anyway.
    void Handle_Event(Runtime::EventSender _sender, EventArgs& _emptyArgs) requires std::same_as<T, EventArgs>
    {
        HandleEvent(_sender, _emptyArgs);
    }

    void Process() override
    {
        if (QueueElement.IsPending())
            DeferredEventTrace::Delivered(typeid(T), QueueElement.Sender, receiver);
        QueueElement.Deliver();
    }
    const void* Key() const override { return static_cast<const Runtime::EventHandler<T>*>(this); }

private:
    void Invoke(Runtime::EventSender _sender, T& _args) override { HandleEvent(_sender, _args); }
};

} // namespace Quorvel::Core::CoreSystem
