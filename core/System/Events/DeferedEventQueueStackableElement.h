/*
 * Queues several raises of one event for one subscriber in a fixed array of slots. Each raise
 * fills the slot at the next free index, and processing walks the slots from the front, then sets
 * the index back to 0. The handler passed to the constructor is copied into every slot, so any
 * slot can deliver on its own.
 */
#pragma once

#include "core/System/Events/DeferredEventTrace.h"
#include "core/System/Events/EventQueueElement.h"
#include "core/System/Events/IDeferedEventQueueElement.h"
#include "core/System/Logging/Logging.h"
#include "runtime/events/EventHandler.h"

#include <array>
#include <cstdint>

namespace Quorvel::Core::CoreSystem
{

// Like DeferedEventQueueElement<T>, but keeps every raise between two processings, up to
// min(MaxEventStack, 10), and delivers them in raise order. Later raises are dropped with a warning.
template <class T>
class DeferedEventQueueStackableElement final : public IDeferedEventQueueElement,
                                                public Runtime::EventHandler<T>
{
public:
    static constexpr std::int32_t SlotCount = 10;

    explicit DeferedEventQueueStackableElement(const EventHandlerFunction<T>& _callback)
    {
        // State the callback captures by value is separate in each slot; only what it captures by
        // reference or pointer is shared between deliveries.
        for (EventQueueElement<T>& slot : QueueElement)
            slot.EventAction = _callback;
    }
    DeferedEventQueueStackableElement(const DeferedEventQueueStackableElement&) = delete;
    DeferedEventQueueStackableElement& operator=(const DeferedEventQueueStackableElement&) = delete;

    std::int32_t NextAvailableEventElementIndex = 0;
    // May be lowered to keep fewer raises: at 3, raises fill slots 0 to 2 and the fourth is
    // dropped.
    std::int32_t MaxEventStack = SlotCount;
    std::array<EventQueueElement<T>, SlotCount> QueueElement;

    Runtime::EventHandler<T>& Token() { return *this; }

    void HandleEvent(Runtime::EventSender _sender, T& _args)
    {
        if (NextAvailableEventElementIndex >= MaxEventStack)
        {
            if (auto* log = Logging::Instance())
                log->LogWarning(
                    "DeferedEventQueueStackableElement.HandleEvent - Cannot add new events for this "
                    "frame!. NextAvailableEventElementIndex [{0}], Exceeded MaxEventStack [{1}] ",
                    NextAvailableEventElementIndex, MaxEventStack);
            return;
        }
        // Reached only when MaxEventStack is above SlotCount: at 12, the eleventh raise finds
        // index 10, passes the first check and is stopped here before it indexes past the array.
        if (NextAvailableEventElementIndex >= SlotCount)
        {
            if (auto* log = Logging::Instance())
                log->LogWarning("DeferedEventQueueStackableElement.HandleEvent - UNexpected behavior! "
                                "NextAvailableEventElementIndex is greater than QueueElement.length. "
                                "NextAvailableEventElementIndex [{0}], Exceeded QueueElement.length [{1}] ",
                                NextAvailableEventElementIndex, SlotCount);
            return;
        }
        DeferredEventTrace::Raised(typeid(T), _sender, receiver);
        // Arguments kept by reference are not snapshots: slots filled from one reused object all
        // deliver its latest state.
        QueueElement[static_cast<std::size_t>(NextAvailableEventElementIndex)].Record(_sender, _args);
        ++NextAvailableEventElementIndex;
    }

    // A slot whose handler throws keeps its raise and the index is not reset, so that raise and
    // the later ones are delivered at the next processing.
    void Process() override
    {
        // A handler that raises this event again fills a slot further on, so that raise is
        // delivered in this same pass if a slot is free.
        for (EventQueueElement<T>& slot : QueueElement)
        {
            // Checked before delivery because Deliver clears the sender; a raise whose sender was
            // destroyed is not traced as delivered.
            if (slot.IsPending())
                DeferredEventTrace::Delivered(typeid(T), slot.Sender, receiver);
            slot.Deliver();
        }
        NextAvailableEventElementIndex = 0;
    }
    // The cast yields the handler base's address, the same one Token() gives out; the element's
    // own address can differ because it has two bases.
    const void* Key() const override { return static_cast<const Runtime::EventHandler<T>*>(this); }

private:
    void Invoke(Runtime::EventSender _sender, T& _args) override { HandleEvent(_sender, _args); }
};

} // namespace Quorvel::Core::CoreSystem
