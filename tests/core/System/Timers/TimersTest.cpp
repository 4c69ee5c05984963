/*
 * Runs the count-down and elapse timers on a simulated clock and checks when they tick, complete,
 * pause and stop. A timer's ticks come from a routine on its parent component, so its life depends
 * on the parent as well as on the timer. Tests start a timer, let time pass with Seconds and
 * compare the readings; completions collects the elapsed time reported by each finished
 * count-down.
 */
#include "core/System/Timers/CountDownTimer.h"
#include "core/System/Timers/ElapseTimer.h"
#include "runtime/events/EventCallback.h"
#include "tests/core/CoreTestWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace Quorvel::Core::CoreSystem
{
namespace
{

using Runtime::EventSender;

class Host : public Runtime::Component
{
};

// Frames of a quarter second on the simulated clock: a tick at the default interval every four frames.
struct TimersTest : ::testing::Test
{
    Tests::CoreTestWorld test{0.25};
    // Created from test.world, so it must stay declared after test.
    Host* host = &test.world.CreateGameObject("Host").AddComponent<Host>();
    std::vector<double> completions;
    Runtime::EventCallback<CountDownTimerCompletedEventArgs> onCompleted{
        [this](EventSender, CountDownTimerCompletedEventArgs& _args)
        { completions.push_back(_args.ElapseTime); }};

    // Turns seconds into whole frames, so 0.75 becomes 3. Use multiples of 0.25, since other
    // values are rounded to the nearest frame.
    void Seconds(double _seconds) { test.Frames(static_cast<int>(std::lround(_seconds / 0.25))); }
};

TEST_F(TimersTest, ACountDownOfThirtySecondsTicksOncePerSecondAndCompletesAtTheThirtiethTick)
{
    CountDownTimer timer(*host, 30.0);
    timer.CountDownCompletedEvent.Subscribe(onCompleted);
    timer.Start();
    Seconds(0.75);
    EXPECT_EQ(timer.Duration(), 30.0) << "no tick at Start";
    Seconds(0.25);
    EXPECT_EQ(timer.Duration(), 29.0);
    Seconds(28);
    EXPECT_EQ(timer.Duration(), 1.0);
    EXPECT_TRUE(completions.empty());
    Seconds(1);
    EXPECT_EQ(timer.Duration(), 0.0);
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_FALSE(timer.IsStarted());
    EXPECT_EQ(completions, std::vector<double>{30.0});
    Seconds(5);
    EXPECT_EQ(completions.size(), 1u) << "completes once";
    EXPECT_TRUE(timer.IsCompleted()) << "stays completed until the next Start";
}

TEST_F(TimersTest, ShortZeroAndNegativeCountDownsCompleteAtTheTickThatReachesZero)
{
    struct Case
    {
        double duration;
        std::vector<double> readings; // Duration after each tick; the last one completes
    };
    // Each tick takes off a whole second and completion comes at zero or below: 2.5 runs 1.5, 0.5,
    // -0.5. Zero is not complete at Start; it needs one tick, which leaves -1.
    for (const Case& c : {Case{2.5, {1.5, 0.5, -0.5}}, Case{0.0, {-1.0}}, Case{-2.0, {-3.0}}})
    {
        completions.clear();
        CountDownTimer timer(*host, c.duration);
        timer.CountDownCompletedEvent.Subscribe(onCompleted);
        timer.Start();
        EXPECT_FALSE(timer.IsCompleted()) << c.duration << ": never at Start";
        for (std::size_t tick = 0; tick < c.readings.size(); ++tick)
        {
            Seconds(1);
            EXPECT_EQ(timer.Duration(), c.readings[tick]) << c.duration << " after tick " << tick + 1;
            EXPECT_EQ(timer.IsCompleted(), tick + 1 == c.readings.size()) << c.duration;
        }
        // The reported time counts ticks, not the duration asked for: 2.5 s completes with 3.0 and
        // -2 s with 1.0.
        EXPECT_EQ(completions, std::vector<double>{static_cast<double>(c.readings.size())}) << c.duration;
    }
}

TEST_F(TimersTest, StopKeepsTheCountAndTheNextStartCountsFromTheBeginning)
{
    CountDownTimer timer(*host, 5.0);
    timer.CountDownCompletedEvent.Subscribe(onCompleted);
    timer.Start();
    Seconds(2);
    timer.Stop();
    Seconds(10);
    EXPECT_TRUE(completions.empty());
    // Two ticks before Stop leave 5 - 2 = 3, and the ten seconds after it change nothing.
    EXPECT_EQ(timer.Duration(), 3.0);
    EXPECT_EQ(timer.ElapseTime(), 2.0);
    timer.Start();
    EXPECT_EQ(timer.Duration(), 5.0);
    EXPECT_EQ(timer.ElapseTime(), 0.0);
    Seconds(5);
    EXPECT_EQ(completions, std::vector<double>{5.0});
    // Reset also sets the timer running with the new duration, so no Start follows.
    timer.Reset(2.0);
    Seconds(2);
    EXPECT_EQ(completions, (std::vector<double>{5.0, 2.0}));
}

TEST_F(TimersTest, TicksFollowRealTimeWhateverTheTimeScale)
{
    CountDownTimer timer(*host, 3.0);
    // Stops scaled time altogether, so the count-down can finish only if its ticks wait on real
    // time.
    test.world.Time().TimeScale(0.0);
    timer.Start();
    Seconds(3);
    EXPECT_TRUE(timer.IsCompleted());
}

TEST_F(TimersTest, APausedTimerStillCountsTheTickAlreadyAsleepAndThenWaitsForResume)
{
    CountDownTimer countDown(*host, 10.0);
    ElapseTimer elapse(*host);
    std::vector<double> updates;
    Runtime::EventCallback<ElapseTimerUpdatedEventArgs> onUpdated{
        [&](EventSender, ElapseTimerUpdatedEventArgs& _args) { updates.push_back(_args.ElapseTime()); }};
    elapse.TimerUpatedEvent.Subscribe(onUpdated);
    countDown.Start();
    elapse.Start();
    // One tick has come at 1 s and the next is half way through its wait when both timers are
    // paused.
    Seconds(1.5);
    countDown.Pause();
    elapse.Pause();
    // The waiting tick still arrives at 2 s: it raises the elapsed time and sends an update, but
    // the remaining duration stays at 9.
    Seconds(0.5);
    EXPECT_EQ(countDown.ElapseTime(), 2.0);
    EXPECT_EQ(countDown.Duration(), 9.0) << "the paused tick does not count down";
    EXPECT_EQ(updates, (std::vector<double>{1.0, 2.0}));
    Seconds(3);
    EXPECT_EQ(countDown.ElapseTime(), 2.0) << "no further tick while paused";
    countDown.Resume();
    elapse.Resume();
    Seconds(1);
    EXPECT_EQ(countDown.Duration(), 8.0);
    EXPECT_EQ(updates, (std::vector<double>{1.0, 2.0, 3.0}));
}

TEST_F(TimersTest, StartingARunningTimerAgainMakesItCountTwiceAsFast)
{
    ElapseTimer timer(*host);
    timer.Start();
    Seconds(0.5);
    // The first routine keeps running beside the new one. In the next 2 s the first ticks at 1 s
    // and 2 s, the second at 1.5 s and 2.5 s, which makes 4.
    timer.Start();
    Seconds(2);
    EXPECT_EQ(timer.ElapseTime(), 4.0);
}

TEST_F(TimersTest, TickingEndsWithTheParentAndTheTimerStopsItsRoutinesWhenItGoes)
{
    {
        ElapseTimer timer(*host);
        timer.Start();
        Seconds(1);
        // Enabling the parent again does not bring the routine back, so the reading stays at 1.0
        // until Start is called.
        host->Enabled(false);
        host->Enabled(true);
        Seconds(3);
        EXPECT_EQ(timer.ElapseTime(), 1.0) << "disabling the parent ended the routine";
        // Leaves a routine running when the scope ends, so that the timer's destructor has one to
        // stop.
        timer.Start();
    }
    Seconds(3); // the timer is gone: its routine must not tick a destroyed object
    EXPECT_EQ(test.world.Routines().RunningCount(), 0u);
}

TEST_F(TimersTest, ElapseArgumentsCanBeChangedOnlyByTheirTimer)
{
    ElapseTimer timer(*host);
    ElapseTimer other(*host);
    // The first argument makes timer the owner; a change by any other object throws and leaves the
    // values untouched.
    ElapseTimerUpdatedEventArgs args(&timer, 1.0, 1.0f);
    EXPECT_THROW(args.SetElapseTime(&other, 2.0), std::invalid_argument);
    EXPECT_EQ(args.ElapseTime(), 1.0);
    args.SetTimerSpeed(&timer, 0.5f);
    EXPECT_EQ(args.TimerSpeed(), 0.5f);
}

} // namespace
} // namespace Quorvel::Core::CoreSystem
