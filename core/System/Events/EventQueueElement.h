#pragma once

#include "core/System/Events/EventArgs.h"
#include "core/System/Events/MutableEventArgs.h"
#include "runtime/events/EventSender.h"
#include "runtime/object/Object.h"
#include "runtime/object/Ref.h"

#include <functional>
#include <optional>
#include <type_traits>

namespace Quorvel::Core::CoreSystem
{

// A subscriber's real handler, run when its queue is processed.
template <class T> using EventHandlerFunction = std::function<void(Runtime::EventSender, T&)>;

// One pending delivery: the handler, and the sender and arguments of the last raise.
//
// Arguments derived from MutableEventArgs are kept by reference, as their owner reuses one object
// for every raise: the handler sees them as they are at delivery. Any other arguments are copied
// at the raise, because such objects are usually made for that one raise and gone by delivery.
//
// A sender that is an engine object is also held by handle: once the engine has destroyed it, the
// raise reads as having no sender and is not delivered.
template <class T> struct EventQueueElement
{
    EventHandlerFunction<T> EventAction;
    Runtime::EventSender Sender;

    void Record(Runtime::EventSender _sender, T& _args)
    {
        Sender = _sender;
        Runtime::Object* object = _sender.As<Runtime::Object>();
        senderIsObject = object != nullptr;
        senderObject = object;
        if constexpr (keptByReference)
            args = &_args;
        else
            args = _args;
    }

    bool IsPending() const { return Sender && (!senderIsObject || senderObject); }

    // Delivers the pending raise, if any; a destroyed sender's raise is dropped. The sender is cleared
    // only after the handler returns, so a handler that throws is delivered again next time.
    void Deliver()
    {
        if (!Sender)
            return; // the common case: an idle element is only read, never written
        if (IsPending())
            EventAction(Sender, *args);
        Sender = nullptr;
    }

    // The arguments of the last raise; only meaningful once something was recorded.
    T& Args() { return *args; }

private:
    static constexpr bool keptByReference = std::is_base_of_v<MutableEventArgs, T>;

    Runtime::Ref<Runtime::Object> senderObject;
    bool senderIsObject = false;
    std::conditional_t<keptByReference, T*, std::optional<T>> args{};
};

} // namespace Quorvel::Core::CoreSystem
