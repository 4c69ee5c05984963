#pragma once

#include "runtime/events/EventHandler.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Runtime
{

// A list of handler objects, raised in subscription order. The same handler may be subscribed more
// than once and is then called once per subscription; Unsubscribe removes the latest one.
//
// Changes during a raise (also from inside a handler of this event):
// - a handler subscribed during a raise is first called by the next raise;
// - a handler unsubscribed during a raise is not called again, not even later in the current raise,
//   because its owner may be on its way out.
// Raising allocates nothing; a subscription grows the list only past its largest size so far.
//
// Copying an event copies no subscriptions: a cloned component starts with nobody listening.
template <class TArgs> class Event
{
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    void Subscribe(EventHandler<TArgs>& handler)
    {
        handlers.push_back(&handler);
        ++subscriberCount;
    }

    // False when the handler was not subscribed.
    bool Unsubscribe(EventHandler<TArgs>& handler)
    {
        auto found = std::find(handlers.rbegin(), handlers.rend(), &handler);
        if (found == handlers.rend())
            return false;
        --subscriberCount;
        if (raiseDepth > 0)
        {
            *found = nullptr; // the running raise skips it; compacted when the outermost raise ends
            hasHoles = true;
        }
        else
        {
            handlers.erase(std::next(found).base());
        }
        return true;
    }

    bool HasSubscribers() const { return subscriberCount > 0; }
    std::size_t SubscriberCount() const { return subscriberCount; }

    void Raise(EventSender sender, TArgs& args)
    {
        RaiseScope scope(*this);
        const std::size_t count = handlers.size();
        for (std::size_t i = 0; i < count; ++i)
            if (EventHandler<TArgs>* handler = handlers[i])
                handler->Invoke(sender, args);
    }

private:
    // Keeps the depth right when a handler throws, and compacts after the outermost raise.
    struct RaiseScope
    {
        explicit RaiseScope(Event& e) : event(e) { ++event.raiseDepth; }
        ~RaiseScope()
        {
            if (--event.raiseDepth == 0 && event.hasHoles)
            {
                std::erase(event.handlers, nullptr);
                event.hasHoles = false;
            }
        }
        Event& event;
    };

    std::vector<EventHandler<TArgs>*> handlers;
    std::size_t subscriberCount = 0;
    int raiseDepth = 0;
    bool hasHoles = false;
};

} // namespace Runtime
