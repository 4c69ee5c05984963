/*
 * Checks two stats in a running test world: one counts elapsed seconds, the other takes a new
 * value only through UpdateStat. Build creates the engine objects, a stats manager and a child
 * object with the stat, and links the stat to the manager. A change of the stat reaches the
 * manager, whose own event writes to the journal, so the journal shows which changes were reported
 * and in which order.
 */
#include "core/Engine/Stats/PlayerOneStatsManager.h"
#include "core/Engine/Stats/StatElapseTime.h"
#include "core/Engine/Stats/StatHighestScore.h"
#include "runtime/events/EventCallback.h"
#include "tests/core/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace Quorvel::Core::Tests
{
namespace
{

using Engine::GameState;
using Engine::PlayerOneStatsManager;
using Engine::StatChangedEventArgs;
using Engine::StatsChangedEventArgs;

struct StatsTest : ::testing::Test
{
    // Has to run before a test uses the engine or manager pointers, which are null until then. The
    // world owns the returned stat.
    template <class Stat> Stat& Build()
    {
        Stat* stat = nullptr;
        test.Build(
            [&]
            {
                engine = std::make_unique<EngineObjects>(test.world);
                auto& managerObject = test.world.CreateGameObject("PlayerOneStats");
                manager = &managerObject.AddComponent<PlayerOneStatsManager>();
                stat = &managerObject.CreateChild("Stat").AddComponent<Stat>();
                // The stat reaches its manager through this object; after the build, Controller()
                // returns that manager.
                stat->statsManagerGameObject = &managerObject;
                stat->Name("GameTime");
                stat->DisplayName("Time");
            });
        manager->StatUpdatedEvent.Subscribe(managerHeard);
        return *stat;
    }

    // Each frame advances the time by 0.1 seconds.
    CoreTestWorld test{0.1};
    std::unique_ptr<EngineObjects> engine;
    PlayerOneStatsManager* manager = nullptr;
    std::vector<std::string> journal;
    Runtime::EventCallback<StatsChangedEventArgs> managerHeard{
        [this](Runtime::EventSender, StatsChangedEventArgs& _args)
        { journal.push_back("manager:" + _args.Stat()->Name()); }};
};

TEST_F(StatsTest, ElapseTimeCountsWholeRealSecondsUntilTheGameEnds)
{
    auto& stat = Build<Engine::StatElapseTime>();
    Runtime::EventCallback<StatChangedEventArgs<Engine::StatElapseTime, int>> statHeard{
        [&](Runtime::EventSender, StatChangedEventArgs<Engine::StatElapseTime, int>& _args)
        { journal.push_back("stat:" + std::to_string(_args.Stat()->Value())); }};
    stat.StatUpdatedEvent.Subscribe(statHeard);
    EXPECT_EQ(stat.Controller(), manager);
    EXPECT_TRUE(stat.IsReady());

    // 29 frames make about 2.9 seconds, so two whole seconds have passed. Staying clear of 3.0
    // keeps rounding errors from deciding the result.
    test.Frames(29);
    EXPECT_EQ(stat.Value(), 2);
    // For each new second the manager's subscribers hear of the change before the stat's own.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"manager:GameTime", "stat:1", "manager:GameTime", "stat:2"}));

    test.world.Time().TimeScale(0); // paused: real time still counts
    // Ten more frames bring the real time to about 3.9 seconds, although scaled time stands still.
    test.Frames(10);
    EXPECT_EQ(stat.Value(), 3);

    engine->gameStateManager->SetState(GameState::Ended);
    // Fifty frames would add about five seconds if the stat still counted.
    test.Frames(50);
    EXPECT_EQ(stat.Value(), 3);
}

TEST_F(StatsTest, ElapseTimeDestroyedBeforeTheGameStateLeavesItsEvent)
{
    auto& stat = Build<Engine::StatElapseTime>();
    test.Frames(2);
    auto& changed = engine->gameStateController->GameStateChangedEvent;
    // Taken while the stat is alive, so the later drop by one is its own subscription going away.
    const std::size_t subscribers = changed.SubscriberCount();
    test.world.DestroyImmediate(stat);
    test.Frames(1); // its memory goes at the end of the frame
    EXPECT_EQ(changed.SubscriberCount(), subscribers - 1);
    engine->gameStateManager->SetState(GameState::Ended); // would reach the freed token
    test.Frames(2);
}

TEST_F(StatsTest, HighestScoreChangesOnlyThroughUpdateStat)
{
    auto& stat = Build<Engine::StatHighestScore>();
    // Setting the value directly neither changes it nor raises an event. The same 7 works through
    // UpdateStat below, so the path makes the difference, not the number.
    stat.Value(7);
    EXPECT_EQ(stat.Value(), 0);
    EXPECT_TRUE(journal.empty());
    stat.UpdateStat(7);
    EXPECT_EQ(stat.Value(), 7);
    EXPECT_EQ(journal, std::vector<std::string>{"manager:GameTime"});
}

} // namespace
} // namespace Quorvel::Core::Tests
