/*
 * Runs coroutines on a component and checks when they resume, what stops them and how frame time
 * is scaled. Host's routines note the frame number at each step, so a test starts one, runs frames
 * and compares the list. The simulated clock advances by a fixed amount per frame, which makes the
 * expected frame numbers exact. The final test uses FrameTime on its own, without a world.
 */
#include "runtime/log/LogCapture.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace
{

using namespace Runtime;

// A host whose routines note the frame in which each step ran.
class Host : public Component
{
public:
    std::vector<std::uint64_t> steps;
    bool localDestroyed = false;

    Routine EveryFrame(int count)
    {
        // Notes the frame before waiting, so the first step belongs to the call that starts the
        // routine. After the last step it still needs one more frame to finish.
        for (int i = 0; i < count; ++i)
        {
            steps.push_back(World().Time().FrameCount());
            co_await NextFrame{};
        }
    }
    Routine Ticks(double interval, bool realtime)
    {
        // The loop below never ends, so this destructor can run only when the suspended coroutine
        // is destroyed from outside.
        struct Witness
        {
            bool& flag;
            ~Witness() { flag = true; }
        } witness{localDestroyed};
        for (;;)
        {
            if (realtime)
                co_await WaitForSecondsRealtime{interval};
            else
                co_await WaitForSeconds{interval};
            steps.push_back(World().Time().FrameCount());
        }
    }
    Routine StopsItself()
    {
        co_await NextFrame{};
        steps.push_back(1);
        // Stopping does not cut the routine off here: it runs on to the next co_await and never
        // comes back, so 2 is not noted.
        StopAllRoutines();
        co_await NextFrame{};
        steps.push_back(2);
    }
    Routine Throws()
    {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
};

class RoutineTest : public ::testing::Test
{
protected:
    // host is bound to an object in world, so world has to be declared before it.
    RoutineTest() : host(world.CreateGameObject("host").AddComponent<Host>()) {}
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            loop.RunFrame();
    }

    World world;
    // A quarter second per frame: a one-second wait takes 4 frames.
    SimulatedClock clock{0.25};
    FrameLoop loop{world, clock};
    Host& host;
};

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrame)
{
    RoutineId id = host.StartRoutine(host.EveryFrame(3));
    EXPECT_EQ(host.steps, (std::vector<std::uint64_t>{0}));
    EXPECT_TRUE(host.IsRoutineRunning(id));
    // Frames 1 and 2 add their steps, and frame 3 resumes the routine only for it to leave its
    // loop.
    Frames(3);
    EXPECT_EQ(host.steps, (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_FALSE(host.IsRoutineRunning(id));
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsStopWithTimeScaleRealtimeWaitsDoNot)
{
    host.StartRoutine(host.Ticks(1.0, false));
    Frames(4);
    EXPECT_EQ(host.steps, (std::vector<std::uint64_t>{4}));
    // With a scale of 0 scaled time stands still, so the 8 frames up to frame 12 add no step.
    world.Time().TimeScale(0.0);
    Frames(8);
    EXPECT_EQ(host.steps.size(), 1u);

    host.steps.clear();
    // Starts at frame 12 with the scale still 0: 12 + 4 = 16, then 20. The scaled routine stays
    // stuck and adds nothing.
    host.StartRoutine(host.Ticks(1.0, true));
    Frames(8);
    EXPECT_EQ(host.steps, (std::vector<std::uint64_t>{16, 20}));
}

TEST_F(RoutineTest, FractionalIntervalsAddUpWithoutDrift)
{
    // 1/60 s frames: a one-second wait ends on exactly the 60th frame.
    World sixty;
    SimulatedClock fine;
    FrameLoop sixtyLoop(sixty, fine);
    Host& ticker = sixty.CreateGameObject("t").AddComponent<Host>();
    ticker.StartRoutine(ticker.Ticks(1.0, true));
    for (int i = 0; i < 180; ++i)
        sixtyLoop.RunFrame();
    // 1/60 has no exact binary form, so simply adding it up could make a wait end one frame off
    // and shift the later ones too.
    EXPECT_EQ(ticker.steps, (std::vector<std::uint64_t>{60, 120, 180}));
}

TEST_F(RoutineTest, StoppedByRequestDisableDeactivationAndDestruction)
{
    struct Case
    {
        const char* name;
        std::function<void(Host&, RoutineId)> stop;
    };
    const Case cases[] = {
        {"request", [](Host& h, RoutineId id) { EXPECT_TRUE(h.StopRoutine(id)); }},
        {"disable", [](Host& h, RoutineId) { h.Enabled(false); }},
        {"deactivate", [](Host& h, RoutineId) { h.Owner().SetActive(false); }},
        {"destroy", [](Host& h, RoutineId) { h.World().DestroyImmediate(h.Owner()); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        World w;
        FrameLoop l(w, clock);
        Host& h = w.CreateGameObject("h").AddComponent<Host>();
        RoutineId id = h.StartRoutine(h.Ticks(0.25, false));
        l.RunFrame();
        EXPECT_EQ(h.steps.size(), 1u);
        // h is still read after the "destroy" case. The world frees destroyed objects at the end
        // of a frame, so these checks come before the next RunFrame.
        c.stop(h, id);
        // Stopping destroys the coroutine frame, and with it the routine's locals.
        EXPECT_TRUE(h.localDestroyed);
        EXPECT_FALSE(w.Routines().IsRunning(id));
        l.RunFrame();
        EXPECT_EQ(w.Routines().RunningCount(), 0u);
    }
}

TEST_F(RoutineTest, RoutineStoppingItsOwnHostEndsAtItsNextWait)
{
    host.StartRoutine(host.StopsItself());
    Frames(3);
    EXPECT_EQ(host.steps, (std::vector<std::uint64_t>{1}));
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndStopped)
{
    LogCapture capture;
    host.StartRoutine(host.Throws());
    // The throw comes in frame 1. It must not escape from RunFrame, and the second frame runs as
    // usual.
    Frames(2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "routine failed"));
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, CannotStartOnDisabledHost)
{
    LogCapture capture;
    host.Enabled(false);
    // The returned id converts to false. The coroutine object was already made, but its body never
    // ran, so steps stays empty.
    EXPECT_FALSE(host.StartRoutine(host.EveryFrame(1)));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(host.steps.empty());
}

TEST(FrameTimeTest, ScaleAppliesToScaledValuesOnlyAndRejectsNonsense)
{
    FrameTime time;
    time.TimeScale(0.5);
    time.BeginFrame(0.1);
    EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.05);
    EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), 0.1);
    EXPECT_DOUBLE_EQ(time.Time(), 0.05);
    EXPECT_DOUBLE_EQ(time.UnscaledTime(), 0.1);
    EXPECT_EQ(time.FrameCount(), 1u);
    EXPECT_THROW(time.TimeScale(-1.0), std::invalid_argument);
    EXPECT_THROW(time.TimeScale(std::numeric_limits<double>::infinity()), std::invalid_argument);
    // The rejected values left the earlier scale in place.
    EXPECT_DOUBLE_EQ(time.TimeScale(), 0.5);
    EXPECT_THROW(SimulatedClock(0.0), std::invalid_argument);
}

} // namespace
