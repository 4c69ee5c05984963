/*
 * Checks how scenes are requested, built, swapped and abandoned. LoadScene only notes the request;
 * the swap happens in ApplyPendingLoad, which a test calls itself or leaves to the end of a
 * FrameLoop frame. Scenes are builder functions looked up by name in a registry, private to most
 * tests, and results are read from the world's objects, the events raised and the captured log.
 */
#include "runtime/events/EventCallback.h"
#include "runtime/log/LogCapture.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"
#include "runtime/scene/SceneError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace Runtime;

// Records what setting held when Awake ran. A settingAtAwake of -1 means Awake has not run, 0 that
// nobody had set the field by then, and 1 that the "Menu" builder had already done so.
class Marker : public Component
{
public:
    int setting = 0;
    int settingAtAwake = -1;

protected:
    void Awake() override { settingAtAwake = setting; }
};

// A private registry with two scenes; "Menu" asks to load "Game" from its first Update.
class SceneManagerTest : public ::testing::Test
{
protected:
    SceneManagerTest()
    {
        registry.Register("Menu",
                          [](World& w)
                          {
                              w.CreateGameObject("menu").AddComponent<Marker>().setting = 1;
                              w.CreateGameObject("keeper");
                          });
        registry.Register("Game", [](World& w) { w.CreateGameObject("board"); });
        // Throws an ordinary exception after making one object. That is treated differently from a
        // SceneError: the scene stays active with what was built.
        registry.Register("Broken",
                          [](World& w)
                          {
                              w.CreateGameObject("before the fault").AddComponent<Marker>();
                              throw std::runtime_error("missing asset");
                          });
    }

    // The registry is declared first because the world is constructed with it, and scenes refers
    // into the world.
    SceneRegistry registry;
    World world{registry};
    SceneManager& scenes = world.Scenes();
};

TEST_F(SceneManagerTest, LoadHappensAtEndOfFrameWithNotificationsInOrder)
{
    // The callbacks below capture the journal by reference, so it is declared before them and
    // outlives them.
    std::vector<std::string> journal;
    EventCallback<SceneUnloadedEventArgs> unloaded{[&](EventSender, SceneUnloadedEventArgs& a)
                                                   { journal.push_back("unloaded " + a.scene.name); }};
    EventCallback<ActiveSceneChangedEventArgs> changed{[&](EventSender, ActiveSceneChangedEventArgs& a) {
        journal.push_back("changed " + a.previous.name + "->" + a.next.name);
    }};
    EventCallback<SceneLoadedEventArgs> loaded{
        [&](EventSender sender, SceneLoadedEventArgs& a)
        {
            EXPECT_TRUE(sender.Is(&scenes));
            // Counting the roots inside the handler shows that the scene's objects already exist
            // when the loaded event is raised.
            journal.push_back("loaded " + a.scene.name + " with " +
                              std::to_string(world.RootObjects().size()));
        }};
    scenes.SceneUnloadedEvent.Subscribe(unloaded);
    scenes.ActiveSceneChangedEvent.Subscribe(changed);
    scenes.SceneLoadedEvent.Subscribe(loaded);

    // No frame loop here: the test takes the end-of-frame step itself.
    ASSERT_TRUE(scenes.LoadScene("Menu"));
    // The request was accepted, but nothing is built until the pending load is applied.
    EXPECT_TRUE(world.RootObjects().empty());
    scenes.ApplyPendingLoad();
    Scene menu = scenes.ActiveScene();
    ASSERT_EQ(world.RootObjects().size(), 2u);
    // Fields set by the builder are in place when Awake runs.
    EXPECT_EQ(world.FindObjectOfType<Marker>()->settingAtAwake, 1);

    ASSERT_TRUE(scenes.LoadScene("Game"));
    scenes.ApplyPendingLoad();
    EXPECT_NE(scenes.ActiveScene().handle, menu.handle);
    // A fresh world starts with an active scene that has an empty name, hence "unloaded " and
    // "changed ->Menu" for the first load. Each load gives the same three steps: unloaded,
    // changed, loaded.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"unloaded ", "changed ->Menu", "loaded Menu with 2", "unloaded Menu",
                                        "changed Menu->Game", "loaded Game with 1"}));
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveAndOthersAreDestroyed)
{
    scenes.LoadScene("Menu");
    scenes.ApplyPendingLoad();
    GameObject* keeper = world.Find("keeper");
    GameObject& child = keeper->CreateChild("child");
    world.DontDestroyOnLoad(child); // marks the whole hierarchy from its root
    // A Ref turns false once its object is destroyed, which a plain pointer cannot show. The plain
    // keeper pointer stays usable only because the keeper outlives the load.
    Ref<GameObject> menuObject = world.Find("menu");

    // Loading the scene that is already active is a full load: the old "menu" goes, and the
    // builder adds a new "menu" and a second "keeper" beside the one that was kept.
    scenes.LoadScene("Menu");
    scenes.ApplyPendingLoad();
    EXPECT_FALSE(menuObject);
    EXPECT_TRUE(keeper->IsPersistent());
    EXPECT_EQ(world.RootObjects().size(), 3u); // keeper + the second load's two roots
}

TEST_F(SceneManagerTest, UnknownSceneIsOneClearErrorAndChangesNothing)
{
    LogCapture capture;
    EXPECT_FALSE(scenes.LoadScene("Nowhere"));
    // A refused name leaves no request behind, so a later end of frame has nothing to apply.
    EXPECT_FALSE(scenes.HasPendingLoad());
    EXPECT_EQ(
        capture.Entries(),
        (std::vector<LogEntry>{{LogLevel::Error, "Scene 'Nowhere' is not registered; nothing loaded"}}));
}

TEST_F(SceneManagerTest, BuilderThatThrowsIsLoggedAndWhatItBuiltIsAwoken)
{
    LogCapture capture;
    scenes.LoadScene("Broken");
    // The exception does not come out of this call. It ends up in the log, and the rest of the
    // load goes on.
    scenes.ApplyPendingLoad();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Building scene 'Broken' failed: missing asset"));
    EXPECT_EQ(scenes.ActiveScene().name, "Broken");
    ASSERT_NE(world.FindObjectOfType<Marker>(), nullptr);
    // 0 and not -1: Awake ran on the object although its builder never finished.
    EXPECT_EQ(world.FindObjectOfType<Marker>()->settingAtAwake, 0);
}

TEST(SceneRegistryTest, RejectsDuplicatesAndEmptyNames)
{
    SceneRegistry registry;
    registry.Register("A", [](World&) {});
    EXPECT_THROW(registry.Register("A", [](World&) {}), std::invalid_argument);
    EXPECT_THROW(registry.Register("", [](World&) {}), std::invalid_argument);
    // Only the first registration is listed, so the two refused ones left nothing behind.
    EXPECT_EQ(registry.Names(), (std::vector<std::string>{"A"}));
}

TEST(WorldSceneTest, LoadRequestedDuringFrameAppliesAtItsEnd)
{
    // The world's own manager reads the global registry; register a scene unique to this test.
    static SceneRegistration registration("WorldSceneTest.Target",
                                          [](World& w) { w.CreateGameObject("target"); });
    World world;
    SimulatedClock clock;
    FrameLoop loop(world, clock);
    GameObject& old = world.CreateGameObject("old");
    // Taken before the load so it can show both moments: the old object is still alive right after
    // LoadScene and gone once the frame has ended.
    Ref<GameObject> oldRef = &old;
    world.Scenes().LoadScene("WorldSceneTest.Target");
    EXPECT_TRUE(oldRef);
    loop.RunFrame();
    EXPECT_FALSE(oldRef);
    EXPECT_NE(world.Find("target"), nullptr);
    EXPECT_EQ(world.Scenes().ActiveScene().name, "WorldSceneTest.Target");
}

// A part that cannot work without another one, as a component that throws at a given step.
class NeedsAPart : public Component
{
public:
    enum class Step
    {
        Awake,
        Update
    };
    // Static because the registered builder creates the component without arguments. The test sets
    // it before each case, so a value left from an earlier case does not matter.
    static inline Step failAt = Step::Awake;

protected:
    void Awake() override
    {
        // Asked for before the possible throw, so that Update is called in the case that must fail
        // there.
        ReceiveUpdates(true);
        if (failAt == Step::Awake)
            throw SceneError("Part is missing from the scene");
    }
    void Update() override
    {
        if (failAt == Step::Update)
            throw SceneError("Part is missing from the scene");
    }
};

// Wherever the fault shows (the builder, a creation step, a frame), the scene is unloaded, one error
// names the scene and the reason, and the fallback the handler asks for is loaded in the same step.
TEST(SceneFailureTest, AFailedSceneIsUnloadedReportedOnceAndTheFallbackLoads)
{
    struct Case
    {
        const char* scene;
        const char* reason;
    };
    // The reason starts with where the fault was caught: the building step, or the component's
    // type and method.
    const Case cases[] = {
        {"ThrowsWhileBuilt", "building the scene: Part is missing from the scene"},
        {"FailsAtAwake", "NeedsAPart.Awake: Part is missing from the scene"},
        {"FailsAtUpdate", "NeedsAPart.Update: Part is missing from the scene"},
    };
    SceneRegistry registry;
    // The fallback. It has to be in the same registry, since the failure handler loads it by name.
    registry.Register("Menu", [](World& w) { w.CreateGameObject("menu"); });
    registry.Register("ThrowsWhileBuilt",
                      [](World& w)
                      {
                          w.CreateGameObject("half");
                          throw SceneError("Part is missing from the scene");
                      });
    for (const char* name : {"FailsAtAwake", "FailsAtUpdate"})
        registry.Register(name, [](World& w) { w.CreateGameObject("half").AddComponent<NeedsAPart>(); });

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.scene);
        // "ThrowsWhileBuilt" also gets Awake, without effect, because that scene has no
        // NeedsAPart.
        NeedsAPart::failAt =
            std::string(c.scene) == "FailsAtUpdate" ? NeedsAPart::Step::Update : NeedsAPart::Step::Awake;
        // A new world for each case keeps one failure's scene and objects out of the next; only
        // the registry is shared.
        World world{registry};
        SimulatedClock clock;
        FrameLoop loop(world, clock);
        std::vector<std::string> failures;
        EventCallback<SceneFailedEventArgs> onFailed{[&](EventSender, SceneFailedEventArgs& a)
                                                     {
                                                         failures.push_back(a.scene.name + ": " + a.reason);
                                                         // The request is made while the failure is still
                                                         // being reported, so the manager must accept a new
                                                         // load from inside its own event.
                                                         world.Scenes().LoadScene("Menu");
                                                     }};
        world.Scenes().SceneFailedEvent.Subscribe(onFailed);
        LogCapture capture;
        world.Scenes().LoadScene(c.scene);
        // Faults in the builder and in Awake show in this call. "FailsAtUpdate" gets through it
        // and fails in the first frame below; the second frame would bring out a repeated report.
        world.Scenes().ApplyPendingLoad();
        loop.RunFrame();
        loop.RunFrame();

        EXPECT_EQ(failures, std::vector<std::string>{std::string(c.scene) + ": " + c.reason});
        // The whole log is compared, so a second error or any other entry would fail the test.
        EXPECT_EQ(capture.Entries(),
                  (std::vector<LogEntry>{{LogLevel::Error, "Scene '" + std::string(c.scene) +
                                                               "' failed to load: " + c.reason}}));
        EXPECT_EQ(world.Scenes().ActiveScene().name, "Menu");
        // The failed scenes each made "half" before or along with the fault, so its absence shows
        // that a partly built scene is cleared away.
        EXPECT_EQ(world.Find("half"), nullptr);
        EXPECT_NE(world.Find("menu"), nullptr);
    }
}

} // namespace
