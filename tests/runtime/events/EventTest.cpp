/*
 * Checks how Event keeps its subscriber list and how EventSender describes who raised an event.
 * Recorder handlers append their tag to a shared journal, so the order and number of calls can be
 * compared as a list of strings. A handler's action can change subscriptions, raise again or throw
 * while the event is still going through its handlers. The last test wraps a component, a plain
 * struct and nothing at all in an EventSender.
 */
#include "runtime/events/Event.h"

#include "runtime/events/EventCallback.h"
#include "runtime/object/World.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace Runtime;

struct Args
{
    int value = 0;
};

// Records which handler ran; an optional action lets a handler change subscriptions mid-raise.
class Recorder final : public EventHandler<Args>
{
public:
    // Holds the journal by reference, so the journal has to be declared before the recorder and
    // outlive it.
    Recorder(std::vector<std::string>& journal, std::string name) : log(journal), tag(std::move(name)) {}
    std::function<void()> action;
    EventSender lastSender;

    void Invoke(EventSender sender, Args&) override
    {
        lastSender = sender;
        // The tag is written before the action runs, so a handler that throws or raises again has
        // already left its entry.
        log.push_back(tag);
        if (action)
            action();
    }

private:
    std::vector<std::string>& log;
    std::string tag;
};

using Journal = std::vector<std::string>;

TEST(EventTest, HandlersAreComparedByIdentityNotByWhatTheyDo)
{
    Journal journal;
    Event<Args> event;
    Args args;
    // Equal tags make the two recorders behave alike, which leaves their addresses as the only way
    // to tell them apart.
    Recorder a(journal, "same"), b(journal, "same");
    event.Subscribe(a);
    event.Subscribe(b);
    event.Subscribe(a);
    EXPECT_EQ(event.SubscriberCount(), 3u);

    // The list was a, b, a. Dropping one a leaves two subscriptions, hence two entries from the
    // raise.
    EXPECT_TRUE(event.Unsubscribe(a)); // the latest subscription of a
    event.Raise(nullptr, args);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_TRUE(event.Unsubscribe(a));
    // Both subscriptions of a are used up, so there is nothing to remove and the result is false,
    // while b is still subscribed.
    EXPECT_FALSE(event.Unsubscribe(a));
    EXPECT_TRUE(event.HasSubscribers());
    EXPECT_TRUE(event.Unsubscribe(b));
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, ChangesDuringARaise)
{
    struct Case
    {
        const char* name;
        // 0: first unsubscribes second; 1: first subscribes late; 2: first unsubscribes itself
        int change;
        Journal firstRaise;
        Journal secondRaise;
    };
    const Case cases[] = {
        {"removed later handler is skipped at once", 0, {"first"}, {"first"}},
        {"added handler waits for the next raise", 1, {"first", "second"}, {"first", "second", "late"}},
        {"handler removing itself finishes the raise", 2, {"first", "second"}, {"second"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Journal journal;
        Event<Args> event;
        Args args;
        Recorder first(journal, "first"), second(journal, "second"), late(journal, "late");
        event.Subscribe(first);
        event.Subscribe(second);
        bool done = false;
        // Acts in the first raise only, so the second one shows the settled list. Without the
        // flag, case 1 would subscribe late a second time.
        first.action = [&]
        {
            if (done)
                return;
            done = true;
            if (c.change == 0)
                event.Unsubscribe(second);
            else if (c.change == 1)
                event.Subscribe(late);
            else
                event.Unsubscribe(first);
        };
        event.Raise(nullptr, args);
        EXPECT_EQ(journal, c.firstRaise);
        journal.clear();
        event.Raise(nullptr, args);
        EXPECT_EQ(journal, c.secondRaise);
    }
}

TEST(EventTest, NestedRaiseAndThrowingHandlerLeaveTheListConsistent)
{
    Journal journal;
    Event<Args> event;
    Args args;
    Recorder outer(journal, "outer"), inner(journal, "inner");
    event.Subscribe(outer);
    event.Subscribe(inner);
    int depth = 0;
    // The first call removes inner and raises again. In the nested raise depth is already 1, so
    // outer just logs and returns, and inner is skipped. Then the throw leaves the outer raise,
    // with "outer" logged twice.
    outer.action = [&]
    {
        if (depth++ == 0)
        {
            event.Unsubscribe(inner);
            event.Raise(nullptr, args); // nested: sees the removal too
            throw std::runtime_error("handler failed");
        }
    };
    EXPECT_THROW(event.Raise(nullptr, args), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"outer", "outer"}));
    EXPECT_EQ(event.SubscriberCount(), 1u);
    journal.clear();
    // Raising again shows that the exception did not leave the event stuck in the middle of a
    // raise. depth is past 0, so outer no longer throws.
    event.Raise(nullptr, args);
    EXPECT_EQ(journal, (Journal{"outer"}));
}

class Speaker : public Component
{
};

struct PlainSender
{
    int id = 3;
};

TEST(EventTest, SenderKeepsIdentityTypeAndName)
{
    World world;
    Speaker& speaker = world.CreateGameObject("s").AddComponent<Speaker>();
    PlainSender plain;

    EventSender fromComponent(&speaker);
    EXPECT_EQ(fromComponent.ClassName(), "Speaker");
    // The base class and the exact class both lead back to the same object, while an unrelated
    // type gives null.
    EXPECT_EQ(fromComponent.As<Component>(), &speaker);
    EXPECT_EQ(fromComponent.As<Speaker>(), &speaker);
    EXPECT_EQ(fromComponent.As<GameObject>(), nullptr);
    EXPECT_TRUE(fromComponent.Is(&speaker));

    EventSender fromPlain(&plain);
    // PlainSender has no virtual functions, so its name can only come from the static type of the
    // pointer passed in.
    EXPECT_EQ(fromPlain.ClassName(), "PlainSender");
    EXPECT_EQ(fromPlain.As<PlainSender>(), &plain);
    EXPECT_EQ(fromPlain.As<Speaker>(), nullptr);

    EventSender empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.ClassName(), "");
    // A default-made sender and one made from null are the same: false, with an empty class name.
    EXPECT_EQ(empty, EventSender(nullptr));
}

} // namespace
