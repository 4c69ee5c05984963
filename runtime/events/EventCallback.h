#pragma once

#include "runtime/events/EventHandler.h"

#include <functional>
#include <utility>

namespace Runtime
{

// A handler made from any callable, for direct subscriptions:
//     EventCallback<SceneLoadedEventArgs> onLoaded{[this](EventSender, SceneLoadedEventArgs& a) { ... }};
//     scenes.SceneLoadedEvent.Subscribe(onLoaded);
// The callable is stored once, at construction; invoking it allocates nothing.
template <class TArgs> class EventCallback final : public EventHandler<TArgs>
{
public:
    using Function = std::function<void(EventSender, TArgs&)>;

    explicit EventCallback(Function f) : function(std::move(f)) {}
    EventCallback(const EventCallback&) = delete;
    EventCallback& operator=(const EventCallback&) = delete;

    void Invoke(EventSender sender, TArgs& args) override { function(sender, args); }

private:
    Function function;
};

} // namespace Runtime
