/*
 * Runs the game state manager and its controllers frame by frame in a test world and checks what
 * they announce and when. A detector reports the end to the end-game controller, the manager
 * handles that in its next update, and the reason goes out one update later. Two subscribed
 * callbacks turn the events into strings in one vector, so order and number are checked together.
 * A requested state is not visible at once, so tests run frames between a request and its check.
 */
#include "core/Engine/GameState/GameStateManager.h"

#include "core/Engine/GameState/EndGameBehaviourBase.h"
#include "runtime/events/EventCallback.h"
#include "tests/core/CoreTestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Quorvel::Core::Engine
{
namespace
{

using Runtime::EventSender;
using Tests::CoreTestWorld;
using Tests::EngineObjects;

// Carries a text, so a test can tell which announcement got through.
struct Reason : IEndGame
{
    explicit Reason(std::string _name) : name(std::move(_name)) {}
    std::string name;
};

// An end-of-game detector in the shape the rules use.
class RowDetector : public EndGameBehaviourBase<RowDetector>
{
public:
    int initCount = 0;
    // Counted so that a test can show it ran exactly once over several frames.
    void Init() override { ++initCount; }

    void Announce(const std::string& _reason)
    {
        // Refills the same argument object on each call. It must already have been created by
        // InitEventArgs, and the sender has to be the owner named there.
        endGameTriggeredEventArgs->SetEndGameType(this, std::make_shared<Reason>(_reason));
        EndGameController::Instance()->EndGameTriggered(this, *endGameTriggeredEventArgs);
    }

protected:
    // Makes this detector the owner of the arguments, which lets Announce refill them.
    void InitEventArgs() override { endGameTriggeredEventArgs.emplace(this); }
};

// Everything the manager and the controller announce, as the frames see it.
struct GameStateManagerTest : ::testing::Test
{
    // Declared first and so destroyed last, after the engine objects that were built in its world.
    CoreTestWorld test;
    std::unique_ptr<EngineObjects> engine;
    RowDetector* detector = nullptr;
    // Declared before the two callbacks that write to it, so it outlives them.
    std::vector<std::string> announcements;

    // Records the state as its number: 1 is Started, 2 is Paused and 3 is Ended.
    Runtime::EventCallback<GameStateChangedEventArgs> onChanged{
        [this](EventSender, GameStateChangedEventArgs& _args)
        { announcements.push_back("changed " + std::to_string(static_cast<int>(_args.State()))); }};
    Runtime::EventCallback<GameStateEndedEventArgs> onEnded{
        [this](EventSender _sender, GameStateEndedEventArgs& _args)
        {
            // A null or foreign reason is recorded as "?" instead of failing here. The sender's
            // class name shows that the command, not the detector, raises the event.
            const auto* reason = dynamic_cast<const Reason*>(_args.EndGame().get());
            announcements.push_back("ended " + (reason ? reason->name : "?") + " by " + _sender.ClassName());
        }};

    GameStateManagerTest()
    {
        test.Build(
            [&]
            {
                engine = std::make_unique<EngineObjects>(test.world);
                detector = &test.world.CreateGameObject("Rules").AddComponent<RowDetector>();
            });
        // Subscribing before the first frame is needed to catch the initial change to Started.
        engine->gameStateController->GameStateChangedEvent.Subscribe(onChanged);
        engine->gameStateController->GameStateEndedEvent.Subscribe(onEnded);
    }

    GameState State() const { return engine->gameStateManager->State(); }
};

TEST_F(GameStateManagerTest, AGameThatNeverEndsAnnouncesStartedOnce)
{
    EXPECT_EQ(State(), GameState::NotStarted);
    // Five frames with a single entry show that the state is announced when it changes, not in
    // each update.
    test.Frames(5);
    EXPECT_EQ(announcements, std::vector<std::string>{"changed 1"});
    EXPECT_EQ(State(), GameState::Started);
    EXPECT_EQ(detector->initCount, 1) << "the end-game behaviour got Init once the game started";
}

TEST_F(GameStateManagerTest, StateFollowsAChangeOneManagerUpdateLater)
{
    test.Frames();
    engine->gameStateManager->SetState(GameState::Paused);
    EXPECT_EQ(State(), GameState::Started) << "still the previous state right after SetState";
    test.Frames();
    EXPECT_EQ(State(), GameState::Paused);
    // Resuming goes through the same change, so "changed 1" appears a second time.
    engine->gameStateManager->SetState(GameState::Started);
    test.Frames();
    EXPECT_EQ(announcements, (std::vector<std::string>{"changed 1", "changed 2", "changed 1"}))
        << "pausing runs no command";
}

TEST_F(GameStateManagerTest, TheEndIsAnnouncedWithItsReasonOneUpdateAfterTheChangeToEnded)
{
    test.Frames();
    announcements.clear();
    detector->Announce("row");
    EXPECT_TRUE(announcements.empty()) << "the manager handles the announcement in its own update";
    // This frame announces the change to Ended while State() still gives Started. The next frame
    // sends the reason and moves State() to Ended.
    test.Frames();
    EXPECT_EQ(announcements, std::vector<std::string>{"changed 3"});
    EXPECT_EQ(State(), GameState::Started);
    test.Frames();
    EXPECT_EQ(announcements, (std::vector<std::string>{"changed 3", "ended row by EndedGameStateCommand"}));
    EXPECT_EQ(State(), GameState::Ended);
    // Further frames must repeat neither announcement.
    test.Frames(3);
    EXPECT_EQ(announcements.size(), 2u);
}

TEST_F(GameStateManagerTest, TwoAnnouncementsBeforeTheManagersUpdateEndTheGameOnceWithTheLaterReason)
{
    test.Frames();
    announcements.clear();
    detector->Announce("row");
    // No frame runs between the two calls, so the manager has not yet handled "row" when
    // "time-out" arrives.
    detector->Announce("time-out");
    test.Frames(3);
    EXPECT_EQ(announcements,
              (std::vector<std::string>{"changed 3", "ended time-out by EndedGameStateCommand"}));
}

TEST_F(GameStateManagerTest, OnlyTheOwnerMayRefillTheReusableArguments)
{
    GameStateChangedEventArgs args(engine->gameStateManager, GameState::Started);
    // The manager owns these arguments, so the detector is refused, and the refused call must
    // leave the state at Started.
    EXPECT_THROW(args.SetGameState(detector, GameState::Ended), std::invalid_argument);
    EXPECT_EQ(args.State(), GameState::Started);
    EndGameTriggeredEventArgs endArgs(detector);
    EXPECT_THROW(endArgs.SetEndGameType(engine->gameStateManager, nullptr), std::invalid_argument);
}

TEST_F(GameStateManagerTest, DisablingTheEndGameBehaviourDeactivatesItAndStopsItsUpdates)
{
    test.Frames();
    // The single entry is the detector's own update; disabling must remove it as well as
    // deactivate the game object.
    EXPECT_EQ(engine->endGameController->Updates().Count(), 1u);
    detector->DisableBehaviour();
    EXPECT_FALSE(detector->Owner().ActiveSelf());
    EXPECT_EQ(engine->endGameController->Updates().Count(), 0u);
}

TEST_F(GameStateManagerTest, TheEndGameControllerHoldsItsBehavioursBackOnceTheGameEnded)
{
    // Only the two flags are compared here; no frame runs and no game is ended.
    EXPECT_FALSE(engine->endGameController->AlwaysUpdate());
    EXPECT_TRUE(engine->gameStateController->AlwaysUpdate());
}

} // namespace
} // namespace Quorvel::Core::Engine
