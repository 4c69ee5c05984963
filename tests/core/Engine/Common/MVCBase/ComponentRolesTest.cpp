/*
 * Checks how controllers, managers, singletons and behaviours find each other, run and go away in
 * a simulated world. A test usually creates its objects inside Build, so that they awake together,
 * then advances whole frames and compares call counts, the shared journal and the captured log
 * with what the frame order should give. That order matters throughout: update managers and the
 * entries below them run in the order they joined, and a game state set between frames takes
 * effect when its manager next runs.
 */
#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "core/Engine/Common/MVCBase/EngineController.h"
#include "core/Engine/Common/MVCBase/GameObjectSingleton.h"
#include "core/Engine/Common/MVCBase/GlobalManager.h"
#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "core/Engine/Common/MVCBase/PersistentManagerSingleton.h"
#include "tests/core/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace Quorvel::Core::Tests
{
namespace
{

using Engine::ControllerBase;
using Engine::GameState;
using Runtime::LogLevel;
using Journal = std::vector<std::string>;

// Adds nothing to the base. Its behaviours are gated: they run while the game state is Started,
// whereas those of an EngineController run regardless.
class PieceController : public ControllerBase
{
};

// Counts its update calls and notes whether it was accepted as the singleton, which lets a test
// tell the accepted instance from a rejected duplicate.
class BoardManager : public Engine::ManagerBaseSingleton<BoardManager>
{
public:
    int managerUpdates = 0;
    bool singletonAwoken = false;

    void ManagerUpdate() override
    {
        ManagerBaseSingleton::ManagerUpdate();
        ++managerUpdates;
    }

protected:
    void OnSingletonAwake() override { singletonAwoken = true; }
};

// Reached through its own engine per-frame call, not an update manager.
class SessionStore : public Engine::PersistentManagerSingleton<SessionStore>
{
public:
    using PersistentManagerSingleton::DeferedEventQueueManagerRef;
};

// A singleton that lives and dies with its scene, in contrast to the persistent GlobalManager.
class Scoreboard : public Engine::GameObjectSingleton<Scoreboard>
{
};

// Serves as the wrong T for the class below, which does not derive from it, so the downcast to it
// must fail.
class Unrelated : public Runtime::Component
{
};
// Derives from the singleton base with the wrong class as T.
class Misnamed : public Engine::GameObjectSingleton<Unrelated>
{
};

// A new world, log and journal for each test. The behaviours keep a pointer to the journal, so
// clearing it between frames leaves them writing to the same one.
struct ComponentRolesTest : ::testing::Test
{
    CoreTestWorld test;
    Journal journal;
};

TEST_F(ComponentRolesTest, InitReachesAlwaysUpdatingBehavioursAtOnceAndGatedOnesOnceStarted)
{
    std::unique_ptr<EngineObjects> engine;
    RecordingBehaviour* hud = nullptr;
    RecordingBehaviour* piece = nullptr;
    test.Build(
        [&]
        {
            // The piece's update manager runs before the game state manager's, so the piece sees Started
            // one frame after the manager has acted on it.
            auto& pieceUpdates =
                test.world.CreateGameObject("PieceUpdates").AddComponent<Engine::UpdateManager>();
            auto& pieceController = test.world.CreateGameObject("Piece").AddComponent<PieceController>();
            // Set inside Build, before anything awakes, so the controller joins this manager and
            // not the engine's.
            pieceController.updateManager = &pieceUpdates;
            engine = std::make_unique<EngineObjects>(test.world);
            auto& engineController =
                test.world.CreateGameObject("Hud").AddComponent<Engine::EngineController>();
            hud =
                &engineController.Owner().AddComponent<RecordingBehaviour>("hud", journal, &engineController);
            piece =
                &pieceController.Owner().AddComponent<RecordingBehaviour>("piece", journal, &pieceController);
        });

    EXPECT_EQ(journal, Journal{}) << "no behaviour code runs at creation or during the init raise";
    test.Frames();
    // In frame 1 the piece's manager runs first and finds the game not yet started. The hud is not
    // gated, so it gets Init and its first update in the same frame.
    EXPECT_EQ(journal, (Journal{"hud.Init", "hud"}));
    EXPECT_EQ(engine->gameStateManager->State(), GameState::Started);
    journal.clear();
    test.Frames();
    // Started was set at the end of frame 1 as far as the piece is concerned, so Init and update
    // reach it now, ahead of the hud because its manager was created first.
    EXPECT_EQ(journal, (Journal{"piece.Init", "piece", "hud"}));
    // Further frames must not repeat Init for either of them.
    test.Frames(3);
    EXPECT_EQ(hud->initCount, 1);
    EXPECT_EQ(piece->initCount, 1);
}

// The controller is a child of the update manager's object and so does join it; what holds the
// piece back is the game state, for which this scene has no manager.
TEST_F(ComponentRolesTest, GatedControllersWaitWhileNotStartedAndWithoutAGameStateManager)
{
    RecordingBehaviour* piece = nullptr;
    test.Build(
        [&]
        {
            auto& updates = test.world.CreateGameObject("Updates").AddComponent<Engine::UpdateManager>();
            auto& controller = updates.Owner().CreateChild("Piece").AddComponent<PieceController>();
            piece = &controller.Owner().AddComponent<RecordingBehaviour>("piece", journal, &controller);
        });
    test.Frames(3);
    EXPECT_EQ(piece->updateCount, 0);
    EXPECT_EQ(piece->initCount, 0);
}

// The piece, the hud and the board share the engine's update manager, so a difference between
// their counts comes from the gating and not from separate passes.
TEST_F(ComponentRolesTest, PausingHoldsBackGatedBehavioursOnly)
{
    std::unique_ptr<EngineObjects> engine;
    RecordingBehaviour *piece = nullptr, *hud = nullptr;
    BoardManager* board = nullptr;
    test.Build(
        [&]
        {
            engine = std::make_unique<EngineObjects>(test.world);
            auto& pieceController = test.world.CreateGameObject("Piece").AddComponent<PieceController>();
            piece =
                &pieceController.Owner().AddComponent<RecordingBehaviour>("piece", journal, &pieceController);
            auto& engineController =
                test.world.CreateGameObject("Hud").AddComponent<Engine::EngineController>();
            hud =
                &engineController.Owner().AddComponent<RecordingBehaviour>("hud", journal, &engineController);
            board = &test.world.CreateGameObject("Board").AddComponent<BoardManager>();
            board->updateManager = engine->updateManager;
        });
    // Two frames bring the game to Started and let the piece run before it is paused.
    test.Frames(2);
    engine->gameStateManager->SetState(GameState::Paused);
    test.Frames(); // the manager acts on Paused in this frame's pass, before the piece's controller
    // Baselines are taken after the frame in which the pause took effect. Over the next three
    // frames the hud and the board must gain 3 each and the piece 0.
    int pieceCalls = piece->updateCount, hudCalls = hud->updateCount, boardCalls = board->managerUpdates;
    test.Frames(3);
    EXPECT_EQ(piece->updateCount, pieceCalls);
    EXPECT_EQ(hud->updateCount, hudCalls + 3);
    EXPECT_EQ(board->managerUpdates, boardCalls + 3);
    // Events reach the paused piece only once play resumes, and only the last of them.
    Runtime::Event<CoreSystem::EventArgs> moved;
    std::vector<const void*> senders;
    // AddEvent wraps the handler so that a raise is stored in the piece's queue instead of calling
    // it at once. The senders' addresses show afterwards which of the two raises came through.
    moved.Subscribe(piece->DeferedEventQueueManagerRef().AddEvent(
        [&](Runtime::EventSender _sender, CoreSystem::EventArgs&) { senders.push_back(_sender.Address()); }));
    moved.Raise(hud, CoreSystem::EventArgs::Empty);
    moved.Raise(board, CoreSystem::EventArgs::Empty);
    test.Frames();
    EXPECT_TRUE(senders.empty());

    engine->gameStateManager->SetState(GameState::Started);
    test.Frames();
    // The state manager runs before the piece's controller, so the piece resumes in this very
    // frame with one update. The hud's earlier raise has been replaced by the board's, which is
    // the one delivered.
    EXPECT_EQ(piece->updateCount, pieceCalls + 1);
    EXPECT_EQ(senders, std::vector<const void*>{board});
}

TEST_F(ComponentRolesTest, ASecondManagerSingletonDestroysItsObjectAndNeverRegisters)
{
    Engine::UpdateManager* updates = nullptr;
    BoardManager *first = nullptr, *second = nullptr;
    // A Ref turns empty once its object is destroyed, which is how the test sees that the
    // duplicate has gone without waiting for a frame.
    Runtime::Ref<Runtime::GameObject> secondObject;
    test.Build(
        [&]
        {
            updates = &test.world.CreateGameObject("Updates").AddComponent<Engine::UpdateManager>();
            first = &test.world.CreateGameObject("Board").AddComponent<BoardManager>();
            first->updateManager = updates;
            Runtime::GameObject& other = test.world.CreateGameObject("Board2");
            secondObject = &other;
            // Created after the first board, it awakes second and finds the place taken. Its
            // update manager is set like the first one's, so a missing entry there is due to the
            // rejection.
            second = &other.AddComponent<BoardManager>();
            second->updateManager = updates;
        });
    const auto secondId = second->Owner().GetInstanceID();
    EXPECT_FALSE(secondObject) << "destroyed at once, not at the end of the frame";
    EXPECT_EQ(BoardManager::Instance(), first);
    EXPECT_TRUE(first->singletonAwoken);
    EXPECT_FALSE(second->singletonAwoken);
    // One entry means that the duplicate was not added to the manager, not even for a moment that
    // a later pass would have to clean up.
    EXPECT_EQ(updates->Updates().Count(), 1u);
    EXPECT_TRUE(
        test.log.Contains(LogLevel::Warning, fmt::format("BoardManager - Destroying secondary instance. "
                                                         "Instance Id : {0}",
                                                         secondId)));
    test.Frames();
    EXPECT_EQ(first->managerUpdates, 1);
}

// The scene's builder runs on each load and creates both objects again. The persistent manager
// must reject its new copy, while the scoreboard must accept one, since the old scene took the
// previous scoreboard with it.
TEST_F(ComponentRolesTest, ScopedSingletonsAreReplacedByTheNextSceneAndPersistentOnesSurvive)
{
    test.scenes.Register("Level",
                         [](Runtime::World& _world)
                         {
                             _world.CreateGameObject("Global").AddComponent<Engine::GlobalManager>();
                             _world.CreateGameObject("Scoreboard").AddComponent<Scoreboard>();
                         });
    test.world.Scenes().LoadScene("Level");
    // LoadScene only asks for the load; this carries it out at once, without a frame. The second
    // load further down is left for Frames to apply.
    test.world.Scenes().ApplyPendingLoad();
    Engine::GlobalManager* global = Engine::GlobalManager::Instance();
    Scoreboard* firstScoreboard = Scoreboard::Instance();
    ASSERT_NE(global, nullptr);
    ASSERT_NE(firstScoreboard, nullptr);
    EXPECT_TRUE(global->Owner().IsPersistent());

    // Drops the first load's messages, so that a "Setting first instance" entry found later must
    // stem from the second load.
    test.log.Clear();
    test.world.Scenes().LoadScene("Level");
    test.Frames();
    EXPECT_EQ(Engine::GlobalManager::Instance(), global) << "the first load's instance survives";
    EXPECT_EQ(test.world.FindObjectsOfType<Engine::GlobalManager>().size(), 1u) << "the second copy is gone";
    EXPECT_TRUE(test.log.Contains(LogLevel::Warning, "GlobalManager - Destroying secondary instance."));
    EXPECT_FALSE(test.log.Contains(LogLevel::Info, "GlobalManager - Setting first instance."));
    ASSERT_NE(Scoreboard::Instance(), nullptr) << "the new scene's scoreboard took the destroyed one's place";
    // A non-null Instance alone could not tell a new scoreboard from a leftover pointer; this
    // entry shows that a new one registered.
    EXPECT_TRUE(test.log.Contains(LogLevel::Info, "Scoreboard - Setting first instance."));
}

// The scene holds no update manager, so delivery has to come from the store's own per-frame call.
TEST_F(ComponentRolesTest, APersistentManagerDeliversItsEventsEveryFrameAcrossSceneLoads)
{
    test.scenes.Register("Menu", [](Runtime::World& _world)
                         { _world.CreateGameObject("Session").AddComponent<SessionStore>(); });
    test.world.Scenes().LoadScene("Menu");
    test.world.Scenes().ApplyPendingLoad();
    SessionStore* store = SessionStore::Instance();
    ASSERT_NE(store, nullptr);
    Runtime::Event<CoreSystem::EventArgs> roundEnded;
    int delivered = 0;
    // Subscribed before the second load, so the test also shows that the queue and its
    // subscription outlive the scene change.
    roundEnded.Subscribe(store->DeferedEventQueueManagerRef().AddEvent(
        [&](Runtime::EventSender, CoreSystem::EventArgs&) { ++delivered; }));

    test.world.Scenes().LoadScene("Menu");
    test.Frames();
    roundEnded.Raise(store, CoreSystem::EventArgs::Empty);
    // Raising only queues the event: the count is still 0 here and becomes 1 with the next frame.
    EXPECT_EQ(delivered, 0);
    test.Frames();
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(SessionStore::Instance(), store);
}

TEST_F(ComponentRolesTest, AClassDerivedWithTheWrongTypeLogsTheDowncastErrorAndStaysEmpty)
{
    test.Build([&] { test.world.CreateGameObject("Misnamed").AddComponent<Misnamed>(); });
    // Instance() has the type Unrelated*, which no Misnamed object can fill, so it must remain
    // null after the failed cast.
    EXPECT_EQ(Misnamed::Instance(), nullptr);
    EXPECT_TRUE(test.log.Contains(LogLevel::Error,
                                  "Misnamed - Could not downcast this (Misnamed) to type Unrelated. "
                                  "Is you class derived from GameObjectSingleton<T>?"));
}

TEST_F(ComponentRolesTest, AControllerPrefersAnUpdateManagerAmongItsParentsToTheEngineManagers)
{
    std::unique_ptr<EngineObjects> engine;
    Engine::UpdateManager* local = nullptr;
    PieceController *near = nullptr, *far = nullptr;
    test.Build(
        [&]
        {
            engine = std::make_unique<EngineObjects>(test.world);
            local = &test.world.CreateGameObject("Board").AddComponent<Engine::UpdateManager>();
            // Its parent carries an update manager, so the search ends there. The other controller
            // has no parent to search and falls back on the one the EngineManager provides.
            near = &local->Owner().CreateChild("Piece").AddComponent<PieceController>();
            far = &test.world.CreateGameObject("Loose").AddComponent<PieceController>();
        });
    EXPECT_EQ(near->updateManager.Get(), local);
    EXPECT_EQ(far->updateManager.Get(), engine->updateManager);
    // The expected text stops at the file path label, as the path itself depends on where the code
    // was built.
    EXPECT_TRUE(test.log.Contains(LogLevel::Info,
                                  "GameObject [Piece] added itself to Update Manager [Board]. \n"
                                  "-Caller:Awake\n-FilePath:"));
}

TEST_F(ComponentRolesTest, AddingABehaviourUpdateTwiceWarnsOnceAndKeepsOneEntry)
{
    std::unique_ptr<EngineObjects> engine;
    RecordingBehaviour* hud = nullptr;
    test.Build(
        [&]
        {
            engine = std::make_unique<EngineObjects>(test.world);
            auto& controller = test.world.CreateGameObject("Hud").AddComponent<Engine::EngineController>();
            hud = &controller.Owner().AddComponent<RecordingBehaviour>("hud", journal, &controller);
        });
    // The behaviour already joined the controller's updates when it awoke, so this is the second
    // request. It must leave the count at 1 and log the one warning of the whole test.
    hud->EnableUpdate();
    EXPECT_EQ(hud->Controller()->Updates().Count(), 1u);
    EXPECT_EQ(test.log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(test.log.Contains(LogLevel::Warning,
                                  "EngineController.AddUpdate - Update already exist. Will not "
                                  "add it again! Action name: BehaviourUpdate"));
    // A single disable must be enough: a hidden second entry would still raise updateCount in the
    // next frame.
    hud->DisableUpdate();
    test.Frames();
    EXPECT_EQ(hud->updateCount, 0);
}

// The second behaviour sits on a child object, so it can be destroyed while the controller and the
// other two stay.
TEST_F(ComponentRolesTest, DestroyedBehavioursAreNeverCalledAgainEvenLaterInTheSamePass)
{
    std::unique_ptr<EngineObjects> engine;
    RecordingBehaviour *first = nullptr, *second = nullptr, *third = nullptr;
    test.Build(
        [&]
        {
            engine = std::make_unique<EngineObjects>(test.world);
            auto& controller = test.world.CreateGameObject("Hud").AddComponent<Engine::EngineController>();
            first = &controller.Owner().AddComponent<RecordingBehaviour>("first", journal, &controller);
            second = &controller.Owner().CreateChild("Second").AddComponent<RecordingBehaviour>(
                "second", journal, &controller);
            third = &controller.Owner().AddComponent<RecordingBehaviour>("third", journal, &controller);
        });
    test.Frames();
    journal.clear();
    Runtime::Ref<Runtime::GameObject> secondObject = &second->Owner();
    // Runs in the middle of the controller's pass, before second has had its turn. In the next
    // frame the Ref is empty, so nothing is destroyed twice.
    first->duringUpdate = [&]
    {
        if (auto* object = secondObject.Get())
            test.world.DestroyImmediate(*object);
    };
    test.Frames(2);
    // Two frames give the pair twice: second is missing even from the first one, and third is not
    // skipped because the entry before it went away.
    EXPECT_EQ(journal, (Journal{"first", "third", "first", "third"}));
    EXPECT_EQ(third->Controller()->InitEvent.SubscriberCount(), 2u) << "the destroyed one left InitEvent too";
}

// The behaviours have objects of their own outside the controller's, so destroying the controller
// does not take them along and their entries in its running pass are put to the test.
TEST_F(ComponentRolesTest, ADestroyedControllerCallsNoMoreBehavioursEvenInItsRunningPass)
{
    std::unique_ptr<EngineObjects> engine;
    RecordingBehaviour *first = nullptr, *second = nullptr;
    test.Build(
        [&]
        {
            engine = std::make_unique<EngineObjects>(test.world);
            auto& controller = test.world.CreateGameObject("Hud").AddComponent<Engine::EngineController>();
            first = &test.world.CreateGameObject("First").AddComponent<RecordingBehaviour>("first", journal,
                                                                                           &controller);
            second = &test.world.CreateGameObject("Second").AddComponent<RecordingBehaviour>(
                "second", journal, &controller);
        });
    test.Frames();
    journal.clear();
    // Once the controller is gone the later behaviours cannot leave it, so it must stop calling them.
    first->duringUpdate = [&]
    {
        test.world.DestroyImmediate(first->Controller()->Owner());
        test.world.DestroyImmediate(second->Owner());
    };
    test.Frames(2);
    // The first behaviour's call is the one during which the controller dies. Nothing follows it
    // in that pass, and the second frame has no controller left to call anyone.
    EXPECT_EQ(journal, Journal{"first"});
}

TEST_F(ComponentRolesTest, ABehaviourAddedAfterItsControllersFirstFrameNeverGetsInit)
{
    std::unique_ptr<EngineObjects> engine;
    Engine::EngineController* controller = nullptr;
    test.Build(
        [&]
        {
            engine = std::make_unique<EngineObjects>(test.world);
            controller = &test.world.CreateGameObject("Hud").AddComponent<Engine::EngineController>();
        });
    // Uses up the controller's first frame, in which Init goes out to the behaviours it has by
    // then; here there are none.
    test.Frames();
    // Added outside Build, so it awakes and attaches straight away. The two frames that follow
    // give it two updates but no Init, so code that adds behaviours late cannot count on Init for
    // their setup.
    auto& late = controller->Owner().AddComponent<RecordingBehaviour>("late", journal, controller);
    test.Frames(2);
    EXPECT_EQ(late.updateCount, 2);
    EXPECT_EQ(late.initCount, 0);
}

} // namespace
} // namespace Quorvel::Core::Tests
