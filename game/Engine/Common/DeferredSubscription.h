#pragma once

#include "core/System/Events/IDeferedEventQueueManager.h"
#include "runtime/events/Event.h"
#include "runtime/events/EventHandler.h"
#include "runtime/events/EventSender.h"

namespace Quorvel::Game::Tessik::Engine
{

// Wraps a member handler in the subscriber's own deferred queue and subscribes the returned token to
// the event, so the handler runs at the subscriber's next per-frame call, never inside the raise.
// Returns the token for the subscriber's ...EventHandlerToken field.
template <class TArgs, class TSubscriber>
Runtime::EventHandler<TArgs>* SubscribeDeferred(Core::CoreSystem::IDeferedEventQueueManager& _queue,
                                                Runtime::Event<TArgs>& _event, TSubscriber* _subscriber,
                                                void (TSubscriber::*_handler)(Runtime::EventSender, TArgs&))
{
    Runtime::EventHandler<TArgs>& token =
        _queue.template AddEvent<TArgs>([_subscriber, _handler](Runtime::EventSender _sender, TArgs& _args)
                                        { (_subscriber->*_handler)(_sender, _args); });
    _event.Subscribe(token);
    return &token;
}

} // namespace Quorvel::Game::Tessik::Engine
