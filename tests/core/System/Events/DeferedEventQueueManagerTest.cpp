/*
 * Exercises a queue that sits between events and their handlers: a raise only stores the sender
 * and arguments in a queue element, and Process later calls the handlers in the order the elements
 * were added. The fixture records deliveries so that tests can compare sender and value after each
 * Process. Plain elements keep just the latest raise, while stackable ones keep several up to a
 * limit and warn on overflow. Further tests cover handlers that raise, throw or remove themselves,
 * and queues that die before or after the event they listen to.
 */
#include "core/System/Events/DeferedEventQueueManager.h"

#include "core/System/Events/MutableEventArgs.h"
#include "core/System/Logging/Logging.h"
#include "runtime/events/Event.h"
#include "runtime/log/LogCapture.h"
#include "runtime/object/World.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorvel::Core::CoreSystem
{
namespace
{

using Runtime::EventSender;
using Runtime::LogLevel;

struct Raiser
{
    std::string name;
};

// Reused by its owner for every raise, so it is delivered by reference.
class ScoreEventArgs : public MutableEventArgs
{
public:
    using MutableEventArgs::MutableEventArgs;
    int Score() const { return score; }
    void SetScore(ObjectReference _caller, int _score)
    {
        // The owner check comes before the write, so a refused caller leaves the old score in
        // place.
        CheckOwner(_caller);
        score = _score;
    }

private:
    int score = 0;
};

// Made for one raise, so it is copied at the raise.
struct MoveEventArgs : EventArgs
{
    int cell = 0;
};

// Senders compare by address, so two raisers with equal contents would still count as different.
struct Delivery
{
    const void* sender;
    int value;
    bool operator==(const Delivery&) const = default;
};

struct DeferedEventQueueManagerTest : ::testing::Test
{
    DeferedEventQueueManager queue;
    Raiser first{"first"}, second{"second"};
    std::vector<Delivery> deliveries;

    // The value is read from the arguments when the handler runs, not when the event is raised.
    // That is what lets tests tell copied arguments from referenced ones. Only lambdas without
    // captures convert to the function pointer taken here.
    template <class T> EventHandlerFunction<T> Record(int (*_value)(T&))
    {
        return [this, _value](EventSender _sender, T& _args) {
            deliveries.push_back({_sender.Address(), _value(_args)});
        };
    }
};

TEST_F(DeferedEventQueueManagerTest, ARaiseIsDeliveredAtProcessingNotDuringTheRaise)
{
    Runtime::Event<EventArgs> event;
    event.Subscribe(queue.AddEvent(Record<EventArgs>([](EventArgs&) { return 0; })));
    event.Raise(&first, EventArgs::Empty);
    EXPECT_TRUE(deliveries.empty());
    queue.Process();
    EXPECT_EQ(deliveries, (std::vector<Delivery>{{&first, 0}}));
    queue.Process();
    EXPECT_EQ(deliveries.size(), 1u) << "a delivery empties the element";
}

TEST_F(DeferedEventQueueManagerTest, TwoRaisesBeforeProcessingDeliverOnceWithTheLaterSenderAndArguments)
{
    Runtime::Event<MoveEventArgs> event;
    event.Subscribe(queue.AddEvent<MoveEventArgs>(
        Record<MoveEventArgs>([](MoveEventArgs& _args) { return _args.cell; })));
    MoveEventArgs args;
    args.cell = 4;
    event.Raise(&first, args);
    args.cell = 7;
    event.Raise(&second, args);
    args.cell = 9; // copied at the raise: later changes are not seen
    queue.Process();
    // The raise with 4 was overwritten by the one with 7, and the 9 was set on the caller's object
    // after the copy was taken.
    EXPECT_EQ(deliveries, (std::vector<Delivery>{{&second, 7}}));
}

TEST_F(DeferedEventQueueManagerTest, ReusedArgumentsAreDeliveredAsTheyAreAtDelivery)
{
    Runtime::Event<ScoreEventArgs> event;
    event.Subscribe(queue.AddEvent<ScoreEventArgs>(
        Record<ScoreEventArgs>([](ScoreEventArgs& _args) { return _args.Score(); })));
    ScoreEventArgs args(&first);
    args.SetScore(&first, 1);
    event.Raise(&first, args);
    // No second raise follows: the queue still refers to this object, so delivery sees 2 although
    // 1 was set at the raise.
    args.SetScore(&first, 2);
    queue.Process();
    EXPECT_EQ(deliveries, (std::vector<Delivery>{{&first, 2}}));
    EXPECT_THROW(args.SetScore(&second, 3), std::invalid_argument) << "only the owner may change them";
    EXPECT_EQ(args.Score(), 2);
}

TEST_F(DeferedEventQueueManagerTest, ARaiseWithoutASenderOrFromADestroyedObjectIsNeverDelivered)
{
    Runtime::Event<EventArgs> event;
    event.Subscribe(queue.AddEvent(Record<EventArgs>([](EventArgs&) { return 0; })));
    event.Raise(nullptr, EventArgs::Empty);
    queue.Process();

    Runtime::World world;
    Runtime::GameObject& piece = world.CreateGameObject("Piece");
    event.Raise(&piece, EventArgs::Empty);
    // The sender was alive at the raise and dies before Process, so its lifetime has to be checked
    // at delivery.
    world.DestroyImmediate(piece);
    queue.Process();
    EXPECT_TRUE(deliveries.empty());
}

TEST_F(DeferedEventQueueManagerTest, ElementsAreDeliveredInTheOrderTheyWereAdded)
{
    Runtime::Event<EventArgs> early, late;
    std::vector<std::string> order;
    // Added first but raised last, so the expected order can only come from the adding.
    auto& a = queue.AddEvent([&](EventSender, EventArgs&) { order.push_back("a"); });
    auto& b = queue.AddEvent([&](EventSender, EventArgs&) { order.push_back("b"); });
    late.Subscribe(a);
    early.Subscribe(b);
    early.Raise(&first, EventArgs::Empty);
    late.Raise(&first, EventArgs::Empty);
    queue.Process();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST_F(DeferedEventQueueManagerTest,
       ARaiseFromAnEarlierHandlerIsDeliveredInTheSameProcessingOnlyIfItsTurnIsToCome)
{
    Runtime::Event<EventArgs> before, trigger, after;
    std::vector<std::string> order;
    auto& beforeToken = queue.AddEvent([&](EventSender, EventArgs&) { order.push_back("before"); });
    auto& triggerToken = queue.AddEvent(
        [&](EventSender _sender, EventArgs&)
        {
            order.push_back("trigger");
            // The element for this raise was already passed in the running Process, so it waits
            // for the next one. The element for the raise below is still ahead and is reached in
            // the same pass.
            before.Raise(_sender, EventArgs::Empty);
            after.Raise(_sender, EventArgs::Empty);
        });
    auto& afterToken = queue.AddEvent([&](EventSender, EventArgs&) { order.push_back("after"); });
    before.Subscribe(beforeToken);
    trigger.Subscribe(triggerToken);
    after.Subscribe(afterToken);

    trigger.Raise(&first, EventArgs::Empty);
    queue.Process();
    EXPECT_EQ(order, (std::vector<std::string>{"trigger", "after"}));
    queue.Process();
    EXPECT_EQ(order, (std::vector<std::string>{"trigger", "after", "before"}));
}

TEST_F(DeferedEventQueueManagerTest, AThrowingHandlerEndsProcessingAndIsDeliveredAgainWithTheRest)
{
    Runtime::Event<EventArgs> event;
    int thrown = 0, later = 0;
    event.Subscribe(queue.AddEvent(
        [&](EventSender, EventArgs&)
        {
            // Throws on the first call only, so the second Process can get through to the handler
            // behind this one.
            if (thrown++ == 0)
                throw std::runtime_error("handler failed");
        }));
    event.Subscribe(queue.AddEvent([&](EventSender, EventArgs&) { ++later; }));
    event.Raise(&first, EventArgs::Empty);
    EXPECT_THROW(queue.Process(), std::runtime_error);
    EXPECT_EQ(later, 0);
    // Nothing is raised in between: both handlers run on the raise kept from the failed pass.
    queue.Process();
    EXPECT_EQ(thrown, 2) << "the element that threw kept its raise";
    EXPECT_EQ(later, 1);
}

TEST_F(DeferedEventQueueManagerTest, AHandlerMayRemoveItsOwnTokenWhileItRuns)
{
    Runtime::Event<EventArgs> event;
    // Captured by reference below, because the token's address is known only once AddEvent has
    // returned, while the handler is built before that.
    Runtime::EventHandler<EventArgs>* token = nullptr;
    int calls = 0;
    token = &queue.AddEvent(
        [&](EventSender, EventArgs&)
        {
            ++calls;
            // The token was subscribed by hand, so it leaves the event before the queue drops it;
            // otherwise the event would still hold a removed token.
            event.Unsubscribe(*token);
            queue.RemoveEvent(*token);
        });
    event.Subscribe(*token);
    event.Raise(&first, EventArgs::Empty);
    queue.Process();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(queue.Count(), 0u);
    queue.RemoveEvent(*token); // a token no longer in the queue: nothing happens
}

TEST_F(DeferedEventQueueManagerTest, SubscribedTokensLeaveEventsThatOutliveTheQueue)
{
    class Hub : public Runtime::Component
    {
    public:
        Runtime::Event<EventArgs> ChangedEvent;
    };
    Runtime::World world;
    Hub& hub = world.CreateGameObject("Hub").AddComponent<Hub>();
    {
        DeferedEventQueueManager shortLived;
        // Unlike AddEvent, this also subscribes the token to the event, and the queue then takes
        // it off again, both on RemoveEvent and when the queue is destroyed.
        shortLived.Subscribe<EventArgs>(hub, hub.ChangedEvent, [](EventSender, EventArgs&) {});
        auto& removed =
            shortLived.Subscribe<EventArgs>(hub, hub.ChangedEvent, [](EventSender, EventArgs&) {});
        EXPECT_EQ(hub.ChangedEvent.SubscriberCount(), 2u);
        shortLived.RemoveEvent(removed);
        EXPECT_EQ(hub.ChangedEvent.SubscriberCount(), 1u);
    }
    EXPECT_FALSE(hub.ChangedEvent.HasSubscribers());
    hub.ChangedEvent.Raise(&first, EventArgs::Empty); // would reach freed tokens otherwise

    DeferedEventQueueManager outlivingTheHub;
    outlivingTheHub.Subscribe<EventArgs>(hub, hub.ChangedEvent, [](EventSender, EventArgs&) {});
    // Destroyed explicitly because locals die in reverse order: the queue would otherwise go
    // before the world and find the hub still alive.
    world.DestroyImmediate(hub.Owner()); // the queue then leaves nothing: the event is gone
}

struct StackableEventTest : DeferedEventQueueManagerTest
{
    // The logging switch is shared by the whole program, so the destructor turns it off again even
    // when a test fails.
    StackableEventTest() { Logging::EnableLogging = true; }
    ~StackableEventTest() override { Logging::EnableLogging = false; }

    Runtime::LogCapture log;
    Runtime::Event<MoveEventArgs> event;

    // Raises consecutive cell values, from 0 with count 11 giving 0 to 10. One argument object
    // serves all of them, which works because the queue copies it at each raise.
    void RaiseCells(int _from, int _count)
    {
        MoveEventArgs args;
        for (int i = 0; i < _count; ++i)
        {
            args.cell = _from + i;
            event.Raise(&first, args);
        }
    }
    std::vector<int> Cells() const
    {
        std::vector<int> cells;
        for (const Delivery& delivery : deliveries)
            cells.push_back(delivery.value);
        return cells;
    }
};

TEST_F(StackableEventTest, KeepsTenRaisesInOrderAndWarnsAboutTheEleventh)
{
    event.Subscribe(queue.AddStackableEvent<MoveEventArgs>(
        Record<MoveEventArgs>([](MoveEventArgs& _args) { return _args.cell; }), 10));
    // Cells 0 to 9 fill the stack; cell 10 is the one dropped with a warning.
    RaiseCells(0, 11);
    queue.Process();
    EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Must stop the test on failure: the search below dereferences its result, which is valid only
    // if a warning exists.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    const auto entries = log.Entries(); // the deferred-event trace logs beside the warning
    EXPECT_EQ(std::ranges::find(entries, LogLevel::Warning, &Runtime::LogEntry::level)->message,
              "DeferedEventQueueStackableElement.HandleEvent - Cannot add new events for this "
              "frame!. NextAvailableEventElementIndex [10], Exceeded MaxEventStack [10] ");

    // Without this the ten earlier deliveries would be counted too, giving 20.
    deliveries.clear();
    RaiseCells(20, 10);
    queue.Process();
    EXPECT_EQ(Cells().size(), 10u) << "the next frame accepts ten again";
}

TEST_F(StackableEventTest, AStackLargerThanTheTenSlotsStillKeepsTenAndSaysWhy)
{
    // The limit of 12 is above the ten slots. At the eleventh raise the index is 10, still below
    // 12 but past the last slot, so the slot check refuses it and a different message is logged.
    event.Subscribe(queue.AddStackableEvent<MoveEventArgs>(
        Record<MoveEventArgs>([](MoveEventArgs& _args) { return _args.cell; }), 12));
    RaiseCells(0, 11);
    queue.Process();
    EXPECT_EQ(Cells().size(), 10u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "DeferedEventQueueStackableElement.HandleEvent - UNexpected behavior! "
                             "NextAvailableEventElementIndex is greater than QueueElement.length. "
                             "NextAvailableEventElementIndex [10], Exceeded QueueElement.length "
                             "[10] "));
}

TEST_F(StackableEventTest, OverflowIsSilentWhileLoggingIsOff)
{
    // The fixture's constructor has just switched logging on, so this must come after it.
    Logging::EnableLogging = false;
    event.Subscribe(queue.AddStackableEvent<MoveEventArgs>(
        Record<MoveEventArgs>([](MoveEventArgs& _args) { return _args.cell; }), 10));
    RaiseCells(0, 11);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

} // namespace
} // namespace Quorvel::Core::CoreSystem
