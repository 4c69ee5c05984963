/*
 * Checks how player statistics change and announce it, on a simulated clock. The fixture builds a
 * scene with one statistic below its manager; its tests run frames or set values and compare what
 * listeners wrote to a journal. The last test builds its own scene with two statistics, since it
 * reads the events through a behaviour's deferred queue, a frame after they are raised.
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

// Members are destroyed in reverse order, so managerHeard, whose handler writes to the journal,
// goes first. Keep it below whatever its handler uses.
struct StatsTest : ::testing::Test
{
    // The statistic is linked to its manager's object inside the batch, so the link exists when
    // the components awake. The listener subscribes after the batch has closed, so the journal
    // misses anything raised during awakening.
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
                stat->statsManagerGameObject = &managerObject;
                stat->Name("GameTime");
                stat->DisplayName("Time");
            });
        manager->StatUpdatedEvent.Subscribe(managerHeard);
        return *stat;
    }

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

    // 29 frames of 0.1 s make 2.9 s, so two whole seconds are announced. Stopping short of 3.0
    // keeps rounding in the summed steps from deciding the result. For both changes the manager's
    // event is heard before the statistic's own.
    test.Frames(29);
    EXPECT_EQ(stat.Value(), 2);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"manager:GameTime", "stat:1", "manager:GameTime", "stat:2"}));

    test.world.Time().TimeScale(0); // paused: real time still counts
    // Now 3.9 s in all: the third second counts although scaled time stands still.
    test.Frames(10);
    EXPECT_EQ(stat.Value(), 3);

    engine->gameStateManager->SetState(GameState::Ended);
    // Another 5 s would bring the value to 8 if counting went on after the end.
    test.Frames(50);
    EXPECT_EQ(stat.Value(), 3);
}

TEST_F(StatsTest, ElapseTimeDestroyedBeforeTheGameStateLeavesItsEvent)
{
    auto& stat = Build<Engine::StatElapseTime>();
    test.Frames(2);
    auto& changed = engine->gameStateController->GameStateChangedEvent;
    // Taken as a baseline, because other objects in the scene may subscribe as well.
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
    // Setting Value directly leaves the score at 0 and raises nothing; UpdateStat stores the 7 and
    // makes the manager announce it once.
    stat.Value(7);
    EXPECT_EQ(stat.Value(), 0);
    EXPECT_TRUE(journal.empty());
    stat.UpdateStat(7);
    EXPECT_EQ(stat.Value(), 7);
    EXPECT_EQ(journal, std::vector<std::string>{"manager:GameTime"});
}

// Deferred readers get the arguments a frame after the raise: each must still name the statistic that
// changed, even when another statistic changed after it in the same frame.
TEST(StatsDeferredTest, ADeferredReaderOfAnAnnouncementReadsTheStatisticItWasToldAbout)
{
    CoreTestWorld test;
    PlayerOneStatsManager* manager = nullptr;
    Engine::StatHighestScore* first = nullptr;
    Engine::StatHighestScore* second = nullptr;
    RecordingBehaviour* reader = nullptr;
    std::vector<std::string> journal;
    std::vector<std::string> heard;
    std::unique_ptr<EngineObjects> engine;
    test.Build(
        [&]
        {
            engine = std::make_unique<EngineObjects>(test.world);
            auto& managerObject = test.world.CreateGameObject("PlayerOneStats");
            manager = &managerObject.AddComponent<PlayerOneStatsManager>();
            // The pairs hold the addresses of the outer pointers, so the loop fills first and
            // second for use after the build.
            for (auto [stat, name] : {std::pair{&first, "First"}, std::pair{&second, "Second"}})
            {
                *stat = &managerObject.CreateChild(name).AddComponent<Engine::StatHighestScore>();
                (*stat)->statsManagerGameObject = &managerObject;
                (*stat)->Name(name);
            }
            reader = &test.world.CreateGameObject("Reader").AddComponent<RecordingBehaviour>(
                "reader", journal, manager);
        });
    auto& queue = reader->DeferedEventQueueManagerRef();
    queue.Subscribe<StatsChangedEventArgs>(*manager, manager->StatUpdatedEvent,
                                           [&](Runtime::EventSender, StatsChangedEventArgs& _args)
                                           { heard.push_back("manager: " + _args.Stat()->Name()); });
    queue.Subscribe<StatChangedEventArgs<Engine::StatHighestScore, int>>(
        *first, first->StatUpdatedEvent,
        [&](Runtime::EventSender, StatChangedEventArgs<Engine::StatHighestScore, int>& _args)
        { heard.push_back("first: " + _args.Stat()->Name() + "=" + std::to_string(_args.Stat()->Value())); });
    test.Frames(1);

    first->UpdateStat(5);
    second->UpdateStat(9); // the manager's element keeps the latest raise
    EXPECT_TRUE(heard.empty());
    test.Frames(1);
    // Two raises on the manager leave one entry, naming Second, while First's own event still
    // delivers its 5.
    EXPECT_EQ(heard, (std::vector<std::string>{"manager: Second", "first: First=5"}));
}

} // namespace
} // namespace Quorvel::Core::Tests
