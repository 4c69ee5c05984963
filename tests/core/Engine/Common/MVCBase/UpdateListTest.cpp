/*
 * Checks how an update list calls its callbacks when it is changed or interrupted during a pass.
 * Tests register callbacks of the fixture's recorders and start a pass, and the recorders append
 * their names to one shared vector, so a single comparison checks both who was called and in which
 * order. A hook inside a recorder lets a test add, remove or throw while the pass is still
 * running. Changes made that way are then judged by what the next pass does.
 */
#include "core/Engine/Common/MVCBase/UpdateList.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorvel::Core::Engine
{
namespace
{

// A callback target that records its calls and may run a hook from inside its update.
struct Recorder : Runtime::Component
{
    Recorder(std::string _name, std::vector<std::string>& _calls) : name(std::move(_name)), calls(&_calls) {}

    std::string name;
    // Points at the fixture's vector, which has to outlive the recorder.
    std::vector<std::string>* calls;
    std::function<void()> duringUpdate;

    void Tick()
    {
        // The name is recorded before the hook runs, so a callback that throws still shows up in
        // the calls.
        calls->push_back(name);
        if (duringUpdate)
            duringUpdate();
    }
    void Other() { calls->push_back(name + ".Other"); }
    // Builds a new callback on each call. Removal with such a copy works because equality looks at
    // the object and the operation.
    UpdateCallback Callback() { return UpdateCallback::Bind(this, &Recorder::Tick, "Tick"); }
};

struct UpdateListTest : ::testing::Test
{
    // Declared before the recorders that store its address, so it is destroyed after them.
    std::vector<std::string> calls;
    Recorder a{"a", calls};
    Recorder b{"b", calls};
    Recorder c{"c", calls};
    UpdateList list;

    // Clears the record first, so the result covers one pass only. The copy is skipped if a
    // callback throws, which is why the throwing test calls Run itself.
    std::vector<std::string> Pass()
    {
        calls.clear();
        list.Run();
        return calls;
    }
};

using Calls = std::vector<std::string>;

TEST_F(UpdateListTest, CallsInRegistrationOrderAndKeepsDuplicates)
{
    EXPECT_EQ(Pass(), Calls{}) << "an empty list does nothing";
    list.AddUpdate(a.Callback());
    list.AddUpdate(b.Callback());
    list.AddUpdate(a.Callback());
    EXPECT_EQ(Pass(), (Calls{"a", "b", "a"}));
    // From a, b, a this must leave b, a; taking the last match instead would leave a, b.
    list.RemoveUpdate(a.Callback());
    EXPECT_EQ(Pass(), (Calls{"b", "a"})) << "removal takes the first equal entry";
    list.RemoveUpdate(c.Callback());
    EXPECT_EQ(Pass(), (Calls{"b", "a"})) << "removing an unknown callback does nothing";
}

TEST_F(UpdateListTest, CallbacksAreEqualOnlyForTheSameObjectAndOperation)
{
    EXPECT_EQ(a.Callback(), a.Callback());
    EXPECT_NE(a.Callback(), b.Callback());
    EXPECT_NE(a.Callback(), UpdateCallback::Bind(&a, &Recorder::Other, "Other"));
}

TEST_F(UpdateListTest, AdditionDuringAPassIsFirstCalledInTheNextPass)
{
    a.duringUpdate = [&]
    {
        list.AddUpdate(c.Callback());
        a.duringUpdate = nullptr;
    };
    list.AddUpdate(a.Callback());
    list.AddUpdate(b.Callback());
    EXPECT_EQ(Pass(), (Calls{"a", "b"}));
    // The addition is still pending after the pass. The next pass takes it in and calls c last.
    EXPECT_TRUE(list.HasUpdateListChange());
    EXPECT_EQ(Pass(), (Calls{"a", "b", "c"}));
}

TEST_F(UpdateListTest, RemovalDuringAPassTakesEffectFromTheNextPass)
{
    a.duringUpdate = [&]
    {
        list.RemoveUpdate(a.Callback());
        list.RemoveUpdate(b.Callback());
    };
    list.AddUpdate(a.Callback());
    list.AddUpdate(b.Callback());
    EXPECT_EQ(Pass(), (Calls{"a", "b"})) << "b comes later in the snapshot and is still called";
    EXPECT_EQ(Pass(), Calls{});
}

TEST_F(UpdateListTest, ADestroyedTargetIsNotCalledEvenLaterInTheRunningPass)
{
    // Unlike RemoveUpdate, RemoveTarget also acts on the running pass, so b is skipped although
    // its turn had not yet come.
    a.duringUpdate = [&] { list.RemoveTarget(&b); };
    list.AddUpdate(a.Callback());
    list.AddUpdate(b.Callback());
    list.AddUpdate(c.Callback());
    EXPECT_EQ(Pass(), (Calls{"a", "c"}));
    EXPECT_EQ(list.Count(), 2u);
}

TEST_F(UpdateListTest, AThrowingCallbackEndsThePassAndTheNextPassRecovers)
{
    a.duringUpdate = [&] { throw std::runtime_error("boom"); };
    list.AddUpdate(a.Callback());
    list.AddUpdate(b.Callback());
    EXPECT_THROW(list.Run(), std::runtime_error);
    EXPECT_EQ(calls, Calls{"a"}) << "later callbacks are not called in this pass";
    // The exception leaves the list marked as updating, so the addition below counts as one made
    // during a pass. The next complete pass clears the mark.
    EXPECT_TRUE(list.IsInUpdate());

    a.duringUpdate = nullptr;
    list.AddUpdate(c.Callback());
    EXPECT_TRUE(list.HasUpdateListChange()) << "a change after the throw only flags the list";
    EXPECT_EQ(Pass(), (Calls{"a", "b", "c"}));
    EXPECT_FALSE(list.IsInUpdate());
}

} // namespace
} // namespace Quorvel::Core::Engine
