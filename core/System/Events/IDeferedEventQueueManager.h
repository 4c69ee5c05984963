#pragma once

#include "core/System/Events/DeferedEventQueueElement.h"
#include "core/System/Events/DeferedEventQueueStackableElement.h"
#include "core/System/Events/EventArgs.h"
#include "core/System/Events/IDeferedEventQueueElement.h"
#include "runtime/events/Event.h"
#include "runtime/events/EventHandler.h"
#include "runtime/object/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace Quorvel::Core::CoreSystem
{

// A component's deferred event queue. The component hands it a handler and subscribes the returned
// token to the event in its place; a raise then only records itself, and the handler runs when the
// component processes its queue in its own per-frame call:
//
//     auto handler = [this](Runtime::EventSender _sender, TurnStartedEventArgs& _args) {
//         HandleTurnStarted(_sender, _args);
//     };
//     turnStartedEventToken = &DeferedEventQueueManagerRef().AddEvent<TurnStartedEventArgs>(handler);
//     gameplayController->TurnStartedEvent.Subscribe(*turnStartedEventToken);
//
// The queue owns its tokens: a token stays valid as long as the queue, and must leave an event that
// outlives the queue's owner. Subscribe does both steps and has the token leave the event when the
// queue goes, if the event's owner is still there:
//
//     turnStartedEventToken = &DeferedEventQueueManagerRef().Subscribe(
//         *gameplayController, gameplayController->TurnStartedEvent, handler);
//
// A subscriber's tokens should always be made with Subscribe: a token subscribed by hand stays on the
// event after the queue is gone, and the next raise calls freed memory.
class IDeferedEventQueueManager
{
public:
    virtual ~IDeferedEventQueueManager() = default;

    Runtime::EventHandler<EventArgs>& AddEvent(EventHandlerFunction<EventArgs> _callback)
    {
        return AddEvent<EventArgs>(std::move(_callback));
    }
    template <class T> Runtime::EventHandler<T>& AddEvent(EventHandlerFunction<T> _callback)
    {
        return Add(std::make_unique<DeferedEventQueueElement<T>>(std::move(_callback))).Token();
    }
    template <class T>
    Runtime::EventHandler<T>& AddStackableEvent(const EventHandlerFunction<T>& _callback,
                                                std::int32_t _maxEventStack)
    {
        auto& element = Add(std::make_unique<DeferedEventQueueStackableElement<T>>(_callback));
        element.MaxEventStack = _maxEventStack;
        return element.Token();
    }

    // AddEvent, then subscribes the token to _event, a member of _eventOwner.
    template <class T>
    Runtime::EventHandler<T>& Subscribe(Runtime::Object& _eventOwner, Runtime::Event<T>& _event,
                                        std::type_identity_t<EventHandlerFunction<T>> _callback)
    {
        Runtime::EventHandler<T>& token = AddEvent<T>(std::move(_callback));
        _event.Subscribe(token);
        LeaveWhenGone(&token, _eventOwner, [&_event, &token] { _event.Unsubscribe(token); });
        return token;
    }

    // Subscribe with a member of the subscriber as the handler.
    template <class T, class TSubscriber>
    Runtime::EventHandler<T>& Subscribe(Runtime::Object& _eventOwner, Runtime::Event<T>& _event,
                                        TSubscriber* _subscriber,
                                        void (TSubscriber::*_handler)(Runtime::EventSender, T&))
    {
        return Subscribe<T>(_eventOwner, _event,
                            [_subscriber, _handler](Runtime::EventSender _sender, T& _args)
                            { (_subscriber->*_handler)(_sender, _args); });
    }

    // Forgets the token's element (nothing if the token is not this queue's). A token made by
    // Subscribe leaves its event here; any other the caller unsubscribes first.
    void RemoveEvent(Runtime::EventHandler<EventArgs>& _token) { RemoveElement(&_token); }
    template <class T> void RemoveEvent(Runtime::EventHandler<T>& _token) { RemoveElement(&_token); }

    // Delivers every pending raise, element by element in the order they were added.
    virtual void Process() = 0;

protected:
    virtual void AddElement(std::unique_ptr<IDeferedEventQueueElement> _element) = 0;
    virtual void RemoveElement(const void* _key) = 0;
    // Runs _unsubscribe when the token's element is removed or the queue destroyed, if _eventOwner is
    // alive then.
    virtual void LeaveWhenGone(const void* _key, Runtime::Object& _eventOwner,
                               std::function<void()> _unsubscribe) = 0;

private:
    template <class E> E& Add(std::unique_ptr<E> _element)
    {
        E& element = *_element;
        AddElement(std::move(_element));
        return element;
    }
};

} // namespace Quorvel::Core::CoreSystem
