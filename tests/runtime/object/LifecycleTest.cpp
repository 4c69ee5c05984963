/*
 * Pins down when components receive their callbacks and what happens when a callback creates,
 * destroys or throws. Probe writes each callback to a journal shared by the test and can run a
 * hook from inside it. Tests set up objects, run frames and compare the journal, which TakeJournal
 * empties each time. Awake and OnEnable come as soon as a component is added to an active object,
 * while Start waits for the next frame and precedes that frame's updates. AwakeBatch delays the
 * waking until its scope ends.
 */
#include "runtime/log/LogCapture.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace Runtime;

// Writes "<name>.<callback>" into a shared journal; hooks let a test act from inside a callback.
class Probe : public Component
{
public:
    Probe(std::vector<std::string>& journal, std::string label, bool updates = true)
        : log(journal), tag(std::move(label))
    {
        ReceiveUpdates(updates);
    }

    std::function<void()> onAwake, onStart, onUpdate, onDestroy;

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", nullptr); }
    void Start() override { Record("Start", onStart); }
    void Update() override { Record("Update", onUpdate); }
    void OnDisable() override { Record("OnDisable", nullptr); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }

private:
    void Record(const char* what, const std::function<void()>& hook)
    {
        // The entry is written before the hook runs, so whatever the hook sets off follows its
        // cause in the journal, as in "killer.Update", "victim.OnDisable".
        log.push_back(tag + "." + what);
        if (hook)
            hook();
    }
    std::vector<std::string>& log;
    std::string tag;
};

class LifecycleTest : public ::testing::Test
{
protected:
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            loop.RunFrame();
    }
    // Hands over the entries and leaves the journal empty, so the next check sees only what came
    // after.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    std::vector<std::string> journal; // before the world, which writes to it as it is torn down
    World world;
    SimulatedClock clock;
    FrameLoop loop{world, clock};
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, CallsRunInDocumentedOrderAcrossFrames)
{
    GameObject& object = world.CreateGameObject("a");
    Probe& probe = object.AddComponent<Probe>(journal, "a");
    EXPECT_EQ(TakeJournal(), (Journal{"a.Awake", "a.OnEnable"}));

    Frames(2);
    // Start runs once, ahead of the first Update; the second frame adds only an Update.
    EXPECT_EQ(TakeJournal(), (Journal{"a.Start", "a.Update", "a.Update"}));

    probe.Enabled(false);
    // A frame while disabled leaves no entry. Enabling again calls OnEnable, but neither Awake nor
    // Start a second time.
    Frames(1);
    probe.Enabled(true);
    EXPECT_EQ(TakeJournal(), (Journal{"a.OnDisable", "a.OnEnable"}));

    world.DestroyImmediate(object);
    EXPECT_EQ(TakeJournal(), (Journal{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectIsAwokenWhenFirstActivated)
{
    GameObject& parent = world.CreateGameObject("parent");
    parent.SetActive(false);
    GameObject& child = parent.CreateChild("child");
    child.AddComponent<Probe>(journal, "child");
    Frames(1);
    // The child is active itself, but its parent is not, so nothing has been called, not even
    // Awake.
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    EXPECT_EQ(TakeJournal(), (Journal{"child.Awake", "child.OnEnable"}));
    // A second round of activation skips Awake, which happens once in a component's life.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(TakeJournal(), (Journal{"child.OnDisable", "child.OnEnable"}));

    // Destroying an object that was never awoken calls nothing.
    GameObject& sleeper = world.CreateGameObject("sleeper");
    sleeper.SetActive(false);
    sleeper.AddComponent<Probe>(journal, "sleeper");
    world.DestroyImmediate(sleeper);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, ActivationSurvivesCallbacksThatDestroySiblings)
{
    GameObject& parent = world.CreateGameObject("parent");
    parent.SetActive(false);
    GameObject& first = parent.CreateChild("first");
    GameObject& second = parent.CreateChild("second");
    GameObject& third = parent.CreateChild("third");
    Probe& killer = first.AddComponent<Probe>(journal, "first");
    second.AddComponent<Probe>(journal, "second");
    third.AddComponent<Probe>(journal, "third");
    bool thirdActiveAtAwake = false;
    killer.onAwake = [&]
    {
        thirdActiveAtAwake = third.ActiveInHierarchy();
        // second has not been awoken yet, so it goes without a single callback, and the activation
        // pass carries on with third.
        world.DestroyImmediate(second);
    };
    parent.SetActive(true);
    EXPECT_TRUE(thirdActiveAtAwake); // the whole subtree is active before the first callback
    EXPECT_EQ(TakeJournal(), (Journal{"first.Awake", "first.OnEnable", "third.Awake", "third.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyRequestedWhileDestroyingIsCarriedOutInTheSameFrame)
{
    GameObject& a = world.CreateGameObject("a");
    GameObject& b = world.CreateGameObject("b");
    Probe& first = a.AddComponent<Probe>(journal, "a");
    b.AddComponent<Probe>(journal, "b");
    // This request arrives while the world is already carrying out the destruction of a. It must
    // not wait for another frame.
    first.onDestroy = [&] { world.Destroy(b); };
    world.Destroy(a);
    Frames(1);
    EXPECT_TRUE(world.RootObjects().empty());
}

TEST_F(LifecycleTest, UpdateIsOnlyForComponentsThatAskAndFollowsCreationOrder)
{
    GameObject& first = world.CreateGameObject("first");
    GameObject& second = world.CreateGameObject("second");
    // The component on the second object is added first. Callbacks follow the order in which
    // components were created, not that of their objects.
    second.AddComponent<Probe>(journal, "b");
    // Without updates a component still gets its Start, but no Update.
    first.AddComponent<Probe>(journal, "silent", false);
    first.AddComponent<Probe>(journal, "c");
    TakeJournal();

    Frames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"b.Start", "silent.Start", "c.Start", "b.Update", "c.Update"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate)
{
    GameObject& object = world.CreateGameObject("a");
    Probe& spawner = object.AddComponent<Probe>(journal, "a");
    bool spawned = false;
    spawner.onUpdate = [&]
    {
        // exchange returns the old flag, so the component is added only in the first update.
        if (!std::exchange(spawned, true))
            object.AddComponent<Probe>(journal, "late");
    };
    Frames(1);
    // The new component wakes inside AddComponent, but the Starts of this frame are already over,
    // so it gets neither Start nor Update yet.
    EXPECT_EQ(TakeJournal(),
              (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "late.Awake", "late.OnEnable"}));
    Frames(1);
    // The frame runs its Starts before its Updates, so late.Start comes even before the Update of
    // the older component.
    EXPECT_EQ(TakeJournal(), (Journal{"late.Start", "a.Update", "late.Update"}));
}

TEST_F(LifecycleTest, RefReadsEmptyAfterDestructionAndDestroyWaitsForEndOfFrame)
{
    GameObject& object = world.CreateGameObject("a");
    Probe& probe = object.AddComponent<Probe>(journal, "a");
    Ref<Probe> probeRef = &probe;
    Ref<GameObject> objectRef = &object;
    // A handle converts to one of a base class and still refers to the same component.
    Ref<Component> asBase = probeRef;
    EXPECT_EQ(probeRef.Get(), &probe);
    EXPECT_TRUE(asBase == probeRef);

    // Destroy only puts in a request: the running Update finishes, and OnDisable and OnDestroy
    // follow at the end of the frame.
    probe.onUpdate = [&] { world.Destroy(object); };
    Frames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(asBase);
    // Get gives null for an empty handle, whereas dereferencing it throws.
    EXPECT_THROW(*probeRef, std::logic_error);
    Journal expected{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(TakeJournal(), expected);
}

TEST_F(LifecycleTest, StaleRefStaysEmptyWhenItsSlotIsReused)
{
    Ref<GameObject> stale = &world.CreateGameObject("old");
    world.DestroyImmediate(*stale);
    world.EndFrame(); // frees the memory, so the next object may take the same slot
    GameObject& fresh = world.CreateGameObject("new");
    EXPECT_EQ(stale.Get(), nullptr);
    // Even if the new object has the old one's address, the old handle must not start to refer to
    // it.
    EXPECT_FALSE(stale == Ref<GameObject>(&fresh));
    // A handle made from an object that is destroyed but not yet freed is empty from the start.
    world.DestroyImmediate(fresh);
    EXPECT_FALSE(Ref<GameObject>(&fresh));
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdatePassSkipsTheVictim)
{
    GameObject& killerObject = world.CreateGameObject("killer");
    GameObject& victimObject = world.CreateGameObject("victim");
    Probe& killer = killerObject.AddComponent<Probe>(journal, "killer");
    victimObject.AddComponent<Probe>(journal, "victim");
    // Gets Awake and Start out of the way, so that the journal below holds only what the hook
    // causes.
    Frames(1);
    TakeJournal();

    // killer updates before victim, so victim's Update in the same pass must be skipped. The hook
    // belongs to killer, which it destroys while still running, so killer's memory has to last
    // until the pass is over.
    killer.onUpdate = [&]
    {
        world.DestroyImmediate(victimObject);
        world.DestroyImmediate(killerObject); // itself, from inside its own Update
    };
    Frames(2);
    EXPECT_EQ(TakeJournal(), (Journal{"killer.Update", "victim.OnDisable", "victim.OnDestroy",
                                      "killer.OnDisable", "killer.OnDestroy"}));
    EXPECT_TRUE(world.RootObjects().empty());
}

TEST_F(LifecycleTest, ObjectDestroyingItselfInAwakeStopsTheRestOfItsComponents)
{
    // The singleton rule: a duplicate destroys its whole object at once during creation.
    GameObject& object = world.CreateGameObject("duplicate");
    // Inactive while it is being built, so both components are attached before the first one
    // wakes.
    object.SetActive(false);
    Probe& first = object.AddComponent<Probe>(journal, "first");
    object.AddComponent<Probe>(journal, "second");
    first.onAwake = [&] { world.DestroyImmediate(object); };
    object.SetActive(true);
    // first was never enabled, so OnDestroy comes without OnDisable. second never woke and writes
    // nothing.
    EXPECT_EQ(TakeJournal(), (Journal{"first.Awake", "first.OnDestroy"}));
    Frames(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject)
{
    GameObject& object = world.CreateGameObject("a");
    Probe& gone = object.AddComponent<Probe>(journal, "gone");
    Probe& kept = object.AddComponent<Probe>(journal, "kept");
    world.Destroy(gone);
    Frames(1);
    EXPECT_EQ(object.ComponentCount(), 1u);
    EXPECT_EQ(object.GetComponent<Probe>(), &kept);
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn)
{
    LogCapture capture;
    GameObject& object = world.CreateGameObject("a");
    Probe& thrower = object.AddComponent<Probe>(journal, "thrower");
    object.AddComponent<Probe>(journal, "next");
    thrower.onUpdate = [] { throw std::runtime_error("boom"); };
    Frames(1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Probe.Update threw: boom"));
    // The exception ends only the thrower's own Update; the next component still gets its turn in
    // the same frame.
    EXPECT_EQ(journal.back(), "next.Update");
}

TEST_F(LifecycleTest, AwakeBatchAwakesInCreationOrderAfterSetup)
{
    int seenBeforeAwake = 0;
    {
        // Holds back waking until the end of this scope. Without the batch, Awake would run inside
        // AddComponent, before the hook below is set.
        World::AwakeBatch batch(world);
        GameObject& object = world.CreateGameObject("a");
        Probe& a = object.AddComponent<Probe>(journal, "a");
        a.onAwake = [&] { seenBeforeAwake = 1; };
        world.CreateGameObject("b").AddComponent<Probe>(journal, "b");
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(seenBeforeAwake, 1);
    EXPECT_EQ(TakeJournal(), (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, BatchEndingInsideAnAwakeLeavesTheEnclosingBatchToWakeInOrder)
{
    // A manager copies its piece three times in its Awake, each copy its own Instantiate, while the
    // scene's batch is waking; the collector after it must find every copy when it wakes.
    GameObject& piece = world.CreateGameObject("piece");
    // No updates for the piece, the manager or the collector, which keeps Update entries out of
    // the expected journal.
    piece.AddComponent<Probe>(journal, "piece", false);
    Frames(1);
    TakeJournal();
    std::size_t piecesSeen = 0;
    {
        World::AwakeBatch scene(world);
        GameObject& pieces = world.CreateGameObject("pieces");
        Probe& manager = pieces.AddComponent<Probe>(journal, "manager", false);
        manager.onAwake = [&]
        {
            // Each Instantiate is a small batch of its own. Its end must not wake the components
            // still waiting in the scene's batch.
            for (int i = 0; i < 3; ++i)
                world.Instantiate(piece, &pieces);
        };
        Probe& collector =
            world.CreateGameObject("collector").AddComponent<Probe>(journal, "collector", false);
        collector.onAwake = [&] { piecesSeen = pieces.ChildCount(); };
    }
    // The collector sees three children although none of them has woken: they exist from the
    // manager's Awake on, but were created after the collector and so wake after it.
    EXPECT_EQ(piecesSeen, 3u);
    Frames(1);
    // Copies keep the original's tag and journal, so they all write as "piece". Waking and
    // starting both follow creation order: manager, collector, then the three copies.
    EXPECT_EQ(TakeJournal(), (Journal{"manager.Awake", "manager.OnEnable", "collector.Awake",
                                      "collector.OnEnable", "piece.Awake", "piece.OnEnable", "piece.Awake",
                                      "piece.OnEnable", "piece.Awake", "piece.OnEnable", "manager.Start",
                                      "collector.Start", "piece.Start", "piece.Start", "piece.Start"}));
}

TEST_F(LifecycleTest, FindsComponentsInHierarchyAndWorld)
{
    GameObject& root = world.CreateGameObject("root");
    GameObject& child = root.CreateChild("child");
    GameObject& hidden = root.CreateChild("hidden");
    hidden.SetActive(false);
    Probe& inChild = child.AddComponent<Probe>(journal, "child");
    Probe& inHidden = hidden.AddComponent<Probe>(journal, "hidden");

    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &inChild);
    // The search begins at the object itself, so a component on the object is found before one on
    // a parent.
    EXPECT_EQ(child.GetComponentInParent<Probe>(), &inChild);
    EXPECT_EQ(hidden.GetComponentInParent<Probe>(), &inHidden);
    // Inactive objects are left out unless true is passed, so the count goes from 1 to 2.
    EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Probe>(true).size(), 2u);
    int visited = 0;
    world.ForEachObjectOfType<Probe>([&](Probe& probe) { visited += &probe == &inChild; });
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(world.Find("child"), &child);
    // Finding by name skips inactive objects as well.
    EXPECT_EQ(world.Find("hidden"), nullptr);
}

TEST(InstanceIdTest, IdsAreUniqueAndCopiesGetNewOnes)
{
    World world;
    GameObject& a = world.CreateGameObject("a");
    GameObject& b = world.CreateGameObject("b");
    EXPECT_NE(a.GetInstanceID(), b.GetInstanceID());
    GameObject& copy = world.Instantiate(a);
    EXPECT_NE(copy.GetInstanceID(), a.GetInstanceID());
    EXPECT_EQ(copy.Name(), "a(Clone)");
    EXPECT_EQ(copy.ClassName(), "GameObject");
    class Named : public Component
    {
    };
    Named& component = a.AddComponent<Named>();
    // A component has no name of its own: it reads and sets the name of its object. Its instance
    // id is its own, though.
    EXPECT_EQ(component.Name(), "a");
    component.Name("renamed");
    EXPECT_EQ(a.Name(), "renamed");
    EXPECT_NE(component.GetInstanceID(), a.GetInstanceID());
}

} // namespace
