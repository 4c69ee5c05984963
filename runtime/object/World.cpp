/*
 * Runs the life of scene objects and components, from creation and cloning to waking, per-frame
 * calls and destruction. Callbacks can create, move or destroy objects at any moment, so the code
 * works on snapshots and swapped batches, sets its flags before calling out, and tests them again
 * before each later call. Adopt and Detach move ownership between the roots, a parent's children
 * and the graveyard, where destroyed objects keep their memory until ReleaseGraveyard. Queues and
 * lists hold raw component pointers, so they must be purged before the graveyard is emptied.
 */
#include "runtime/object/World.h"

#include "runtime/log/Log.h"
#include "runtime/object/ReferenceRemap.h"
#include "runtime/scene/SceneError.h"

#include <algorithm>
#include <stdexcept>

namespace Runtime
{

World::World(const SceneRegistry& sceneRegistry) : scenes(*this, sceneRegistry) {}

// The last root is looked up afresh on each pass, so a root that a callback creates during the
// teardown is destroyed as well.
World::~World()
{
    // Tear down while the scheduler and the scene manager still exist: OnDisable and OnDestroy may use
    // them.
    while (!roots.empty())
        DestroyGameObjectNow(*roots.back());
    ReleaseGraveyard();
}

GameObject& World::CreateGameObject(std::string name)
{
    // GameObject's constructor is private and open to World as a friend, which std::make_unique is
    // not, hence the plain new.
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    GameObject& created = *object;
    Adopt(std::move(object), nullptr, 0);
    return created;
}

// ---- lifecycle -------------------------------------------------------------------------------------

void World::Call(Component& component, Callback callback, const char* name)
{
    try
    {
        (component.*callback)();
    }
    catch (...)
    {
        LogFailure(component, name);
    }
}

// Must be called from inside a catch block: the bare throw raises the exception being handled
// again so that its type can be sorted out here. A SceneError goes to the scene manager,
// everything else to the log.
void World::LogFailure(const Component& component, const char* name)
{
    try
    {
        throw;
    }
    catch (const SceneError& e)
    {
        scenes.Fail(component.ClassName() + "." + name + ": " + e.what());
    }
    catch (const std::exception& e)
    {
        Log::Error(component.ClassName() + "." + name + " threw: " + e.what());
    }
    catch (...)
    {
        Log::Error(component.ClassName() + "." + name + " threw");
    }
}

// The serial has to be set first, because WantUpdates ignores a component whose serial is still 0.
// This is where a wish for updates made in the constructor takes effect.
void World::ComponentAttached(Component& component)
{
    component.serial = nextSerial++;
    if (component.wantsUpdate)
        WantUpdates(component);
    if (component.owner->activeInHierarchy && !component.owner->destroyed)
        Awaken(component);
}

void World::Awaken(Component& component)
{
    // While a batch is open the component is only queued; the destructor of the outermost batch
    // calls Awaken again with the depth back at 0.
    if (awakeBatchDepth > 0)
    {
        awakeQueue.push_back(&component);
        return;
    }
    if (component.awoken || component.destroyed)
        return;
    // Set before the call, so that an Awake which activates or wakes its own object again cannot
    // run twice.
    component.awoken = true;
    Call(component, &Component::Awake, "Awake");
    // Awake may have disabled or destroyed the component or deactivated its object; OnEnable is
    // then left out, and a later activation goes straight to Enable.
    if (component.enabled && !component.destroyed && component.owner->activeInHierarchy)
        Enable(component);
}

void World::Enable(Component& component)
{
    if (component.enabledCalled)
        return;
    component.enabledCalled = true;
    // A component enabled, disabled and enabled again before its Start is queued twice;
    // RunStartCalls skips the second entry because started is true by then.
    if (!component.started)
        startQueue.push_back(&component);
    Call(component, &Component::OnEnable, "OnEnable");
}

void World::Disable(Component& component)
{
    if (!component.enabledCalled)
        return;
    // Cleared before OnDisable runs, so a nested Disable from that callback returns at once and
    // the call stays paired with one OnEnable.
    component.enabledCalled = false;
    routines.StopAll(&component);
    Call(component, &Component::OnDisable, "OnDisable");
}

namespace
{

// The objects of the subtree whose active-in-hierarchy flag follows the root's (those below an object
// that is itself inactive keep theirs), depth first. Callers work on this snapshot because the
// callbacks they run may add, move or destroy any of these objects.
void CollectActivation(GameObject& object, std::vector<GameObject*>& objects)
{
    objects.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
    {
        GameObject& child = object.Child(i);
        if (child.IsAlive() && child.ActiveSelf())
            CollectActivation(child, objects);
    }
}

} // namespace

// Returns the components in depth-first object order. The pointers stay usable while the caller
// runs callbacks, because a component destroyed meanwhile moves to the graveyard and is not freed
// there and then.
std::vector<Component*> World::MarkSubtreeActive(GameObject& root, bool active)
{
    std::vector<GameObject*> objects;
    CollectActivation(root, objects);
    std::vector<Component*> components;
    for (GameObject* object : objects)
    {
        // The whole subtree reads its new state before the first callback runs.
        object->activeInHierarchy = active;
        for (const auto& component : object->components)
            components.push_back(component.get());
    }
    return components;
}

void World::ActivateSubtree(GameObject& root)
{
    for (Component* component : MarkSubtreeActive(root, true))
    {
        // An earlier callback in this loop may have destroyed this component or deactivated its
        // object again.
        if (component->destroyed || !component->owner->activeInHierarchy)
            continue;
        if (!component->awoken)
            Awaken(*component);
        else if (component->enabled)
            Enable(*component);
    }
}

// A component whose object was reactivated by an earlier OnDisable is passed over. Disable itself
// ignores those that were not enabled.
void World::DeactivateSubtree(GameObject& root)
{
    for (Component* component : MarkSubtreeActive(root, false))
        if (!component->owner->activeInHierarchy)
            Disable(*component);
}

void World::WantUpdates(Component& component)
{
    // inUpdateList covers both newUpdates and updateList, so a component is entered once however
    // often it asks.
    if (component.wantsUpdate && !component.inUpdateList && component.serial != 0)
    {
        component.inUpdateList = true;
        newUpdates.push_back(&component);
    }
    else if (!component.wantsUpdate)
    {
        // Removal waits for the next RunUpdateCalls, since the update pass may be walking the list
        // right now. A component that asks again before then simply keeps its place.
        updateListDirty = true;
    }
}

World::AwakeBatch::AwakeBatch(World& w) : world(w)
{
    ++world.awakeBatchDepth;
}

World::AwakeBatch::~AwakeBatch()
{
    // A batch that ends inside an Awake of the queue being woken (an Instantiate there) leaves its
    // components queued behind: that queue wakes them in their turn, and the components still waiting
    // ahead of them are not woken before the Awake that made the batch has returned.
    if (--world.awakeBatchDepth > 0 || world.wakingQueue)
        return;
    // Awake may also create components outside any batch; those are woken at once.
    world.wakingQueue = true;
    // Walked by index with the size read anew each time, because an Awake that instantiates
    // something appends to this queue and may reallocate it.
    for (std::size_t i = 0; i < world.awakeQueue.size(); ++i)
    {
        Component& component = *world.awakeQueue[i];
        // A component on an inactive object is dropped from the queue without being awoken;
        // ActivateSubtree wakes it when the object becomes active.
        if (!component.destroyed && component.owner->activeInHierarchy)
            world.Awaken(component);
    }
    world.awakeQueue.clear();
    world.wakingQueue = false;
}

// ---- frame steps -----------------------------------------------------------------------------------

void World::RunStartCalls()
{
    // A Start that enables other components gets theirs called in this same step.
    while (!startQueue.empty())
    {
        // Enable may push to startQueue during the loop below, so the loop walks a separate
        // vector. Swapping also lets both keep their capacity.
        std::swap(startQueue, startBatch);
        for (Component* component : startBatch)
        {
            // A component disabled before its Start is dropped here; as started is still false,
            // the next Enable queues it again.
            if (component->destroyed || component->started || !component->enabledCalled)
                continue;
            // Set before the call, so a Start that throws is not repeated and the component still
            // gets its updates.
            component->started = true;
            Call(*component, &Component::Start, "Start");
        }
        startBatch.clear();
    }
}

void World::RunUpdateCalls()
{
    if (updateListDirty)
    {
        std::erase_if(updateList,
                      [](Component* c)
                      {
                          bool drop = c->destroyed || !c->wantsUpdate;
                          // Clearing the flag lets WantUpdates enter the component again later.
                          if (drop)
                              c->inUpdateList = false;
                          return drop;
                      });
        updateListDirty = false;
    }
    if (!newUpdates.empty())
    {
        // New components have the newest serials, so this is usually an append; an older component
        // asking again is sorted back into its place.
        updateList.insert(updateList.end(), newUpdates.begin(), newUpdates.end());
        newUpdates.clear();
        // With serials 2, 5, 9 in the list and 7 asking again, the append gives 2, 5, 9, 7, and
        // the sort restores 2, 5, 7, 9.
        auto byCreation = [](const Component* a, const Component* b) { return a->serial < b->serial; };
        if (!std::is_sorted(updateList.begin(), updateList.end(), byCreation))
            std::sort(updateList.begin(), updateList.end(), byCreation);
    }
    // One try block around the whole pass keeps the per-call cost to a plain virtual call; after a
    // throw the pass resumes with the next component.
    const std::size_t count = updateList.size();
    // Declared outside the try block so that the handler knows which component threw. If the
    // second of three throws, i is 1, the failure is logged, i becomes 2 and a new try block runs
    // the third.
    std::size_t i = 0;
    while (i < count)
    {
        try
        {
            for (; i < count; ++i)
            {
                Component& component = *updateList[i];
                // Tested for each component, because an Update earlier in the pass may have
                // disabled or destroyed this one.
                if (component.wantsUpdate && component.started && component.enabledCalled &&
                    !component.destroyed)
                    component.Update();
            }
        }
        catch (...)
        {
            LogFailure(*updateList[i], "Update");
            // Without this step the same component would be called again and could throw forever.
            ++i;
        }
    }
}

void World::EndFrame()
{
    // Destroy calls made by OnDestroy handlers here are carried out in this same step.
    while (!pendingDestroy.empty())
    {
        std::swap(pendingDestroy, destroyBatch);
        // The handles drop duplicates: an object queued twice, or one that went with its parent
        // earlier in the batch, reads empty here.
        for (const Ref<Object>& object : destroyBatch)
            if (Object* live = object.Get())
                DestroyImmediate(*live);
        destroyBatch.clear();
    }
    // Comes before the graveyard is released, so objects destroyed while the load is applied are
    // freed in this same step.
    scenes.ApplyPendingLoad();
    ReleaseGraveyard();
}

// ---- destruction -----------------------------------------------------------------------------------

void World::Destroy(Object& object)
{
    if (object.IsAlive())
        pendingDestroy.emplace_back(&object);
}

void World::DestroyImmediate(Object& object)
{
    if (auto* gameObject = dynamic_cast<GameObject*>(&object))
        DestroyGameObjectNow(*gameObject);
    else if (auto* component = dynamic_cast<Component*>(&object))
        DestroyComponentNow(*component);
}

// Works in phases over the whole subtree: mark everything destroyed, then all OnDisable calls,
// then all OnDestroy calls, then release the handles, and detach last. Because the marks come
// first, a callback that destroys part of the same subtree again returns at once.
void World::DestroyGameObjectNow(GameObject& root)
{
    if (root.destroyed)
        return;
    // A growing work list that ends up with parents ahead of their children; it is indexed because
    // push_back may reallocate it.
    std::vector<GameObject*> subtree{&root};
    for (std::size_t i = 0; i < subtree.size(); ++i)
    {
        subtree[i]->destroyed = true;
        for (const auto& child : subtree[i]->children)
            if (!child->destroyed)
                subtree.push_back(child.get());
    }
    std::vector<Component*> dying;
    for (GameObject* object : subtree)
        for (const auto& component : object->components)
            if (!component->destroyed)
            {
                component->destroyed = true;
                dying.push_back(component.get());
            }
    for (GameObject* object : subtree)
        object->activeInHierarchy = false;
    for (Component* component : dying)
        Disable(*component);
    for (Component* component : dying)
        if (component->awoken)
            Call(*component, &Component::OnDestroy, "OnDestroy");
    // Handles read empty only now, so OnDestroy could still reach its neighbours.
    auto& registry = ObjectRegistry::Global();
    for (Component* component : dying)
    {
        // Disable returns early for a component that was not enabled, so this call also covers
        // routines it did not stop.
        routines.StopAll(component);
        registry.Release(*component);
    }
    for (GameObject* object : subtree)
        registry.Release(*object);
    updateListDirty = true;
    // Only the root needs moving, as it owns its children and components. Memory must outlive this
    // call because the start, awake and update lists may still point at these components.
    graveyard.push_back(Detach(root));
}

void World::DestroyComponentNow(Component& component)
{
    if (component.destroyed)
        return;
    component.destroyed = true;
    Disable(component);
    if (component.awoken)
        Call(component, &Component::OnDestroy, "OnDestroy");
    routines.StopAll(&component);
    ObjectRegistry::Global().Release(component);
    updateListDirty = true;
    auto& owned = component.owner->components;
    // Searched only after the callbacks, which may have added or removed components and so
    // invalidated an earlier iterator.
    auto found =
        std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    if (found != owned.end())
    {
        graveyard.push_back(std::move(*found));
        owned.erase(found);
    }
}

void World::DestroyScene(int sceneHandle)
{
    // Collected first because each destruction erases an entry from roots. A root that an earlier
    // callback already destroyed is still in the graveyard, and its destroyed flag makes the
    // second call return.
    std::vector<GameObject*> doomed;
    for (const auto& root : roots)
        if (root->sceneHandle == sceneHandle)
            doomed.push_back(root.get());
    for (GameObject* root : doomed)
        DestroyGameObjectNow(*root);
}

void World::DontDestroyOnLoad(GameObject& object)
{
    // The handle counts on roots only, so passing a child makes its entire hierarchy persistent.
    GameObject* root = &object;
    while (root->parent != nullptr)
        root = root->parent;
    root->sceneHandle = Scene::persistentHandle;
}

void World::ReleaseGraveyard()
{
    if (graveyard.empty())
        return;
    // The purge reads the destroyed flag of each component, so it has to run before the graveyard
    // frees them.
    auto dead = [](Component* c) { return c->destroyed; };
    std::erase_if(startQueue, dead);
    std::erase_if(awakeQueue, dead);
    std::erase_if(newUpdates, dead);
    std::erase_if(updateList, dead);
    graveyard.clear();
}

// ---- hierarchy -------------------------------------------------------------------------------------

std::unique_ptr<GameObject> World::Detach(GameObject& object)
{
    // The object must be present in the list chosen here, as the search result is dereferenced
    // directly. Its activeInHierarchy flag is left as it was for Adopt to compare with.
    auto& siblings = object.parent != nullptr ? object.parent->children : roots;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == &object; });
    std::unique_ptr<GameObject> detached = std::move(*found);
    siblings.erase(found);
    object.parent = nullptr;
    return detached;
}

void World::Adopt(std::unique_ptr<GameObject> object, GameObject* parent, int sceneHandle)
{
    GameObject& adopted = *object;
    adopted.parent = parent;
    if (parent != nullptr)
        parent->children.push_back(std::move(object));
    else
    {
        // A handle of 0 stands for the active scene.
        adopted.sceneHandle = sceneHandle != 0 ? sceneHandle : scenes.ActiveScene().handle;
        roots.push_back(std::move(object));
    }
    // Callbacks run only when the effective state changes. A new object starts with
    // activeInHierarchy true, so under an inactive parent active comes out false and
    // DeactivateSubtree corrects the flag.
    bool active = adopted.activeSelf && (parent == nullptr || parent->activeInHierarchy);
    if (active && !adopted.activeInHierarchy)
        ActivateSubtree(adopted);
    else if (!active && adopted.activeInHierarchy)
        DeactivateSubtree(adopted);
}

// ---- cloning ---------------------------------------------------------------------------------------

namespace
{

// Checks the whole subtree before the first copy is made, so a refusal leaves the world unchanged.
// It also guarantees CloneTree a cloneFunction to call.
void RequireClonable(const GameObject& object)
{
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    {
        const Component& component = object.ComponentAt(i);
        if (!component.IsAlive())
            continue;
        if (!component.IsClonable())
            throw std::logic_error(component.ClassName() + " cannot be cloned: it has no copy constructor");
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        RequireClonable(object.Child(i));
}

} // namespace

GameObject& World::Instantiate(const GameObject& original, GameObject* parent)
{
    if (!original.IsAlive())
        throw std::invalid_argument("Instantiate: the original was destroyed");
    RequireClonable(original);
    // Its destructor runs as the function returns, so Awake and OnEnable see the complete copy
    // with its references already remapped.
    AwakeBatch batch(*this);
    ReferenceRemap remap;
    std::vector<Component*> copies;
    GameObject& copy = CloneTree(original, parent, remap, copies);
    // Only the top object gets the suffix: "Crate" becomes "Crate(Clone)" while its children keep
    // their names.
    copy.Name(original.Name() + "(Clone)");
    // Waits until the whole tree is copied, since a component may refer to one that was copied
    // after it.
    for (Component* component : copies)
        component->RemapReferences(remap);
    return copy;
}

GameObject& World::CloneTree(const GameObject& original, GameObject* parent, ReferenceRemap& remap,
                             std::vector<Component*>& copies)
{
    std::unique_ptr<GameObject> object(new GameObject(*this, original.Name()));
    GameObject& copy = *object;
    // Must be set before Adopt, which derives activeInHierarchy from it.
    copy.activeSelf = original.activeSelf;
    copy.transform.LocalPosition(original.transform.LocalPosition());
    copy.transform.LocalScale(original.transform.LocalScale());
    // The copy joins the hierarchy before it receives components, so its active state is settled
    // when they are attached.
    Adopt(std::move(object), parent, 0);
    remap.Add(original, copy);
    for (const auto& component : original.components)
    {
        if (component->destroyed)
            continue;
        std::unique_ptr<Component> cloned = component->cloneFunction(*component);
        remap.Add(*component, *cloned);
        copies.push_back(cloned.get());
        copy.Attach(std::move(cloned));
    }
    for (const auto& child : original.children)
        if (!child->destroyed)
            CloneTree(*child, &copy, remap, copies);
    return copy;
}

// ---- queries ---------------------------------------------------------------------------------------

namespace
{

// An inactive object hides its whole subtree. The search goes depth first: if A has children B and
// X, and B has its own child X, the one under B is found.
GameObject* FindByName(GameObject& object, std::string_view name)
{
    if (!object.IsAlive() || !object.ActiveInHierarchy())
        return nullptr;
    if (object.Name() == name)
        return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (GameObject* found = FindByName(object.Child(i), name))
            return found;
    return nullptr;
}

} // namespace

GameObject* World::Find(std::string_view name) const
{
    for (const auto& root : roots)
        if (GameObject* found = FindByName(*root, name))
            return found;
    return nullptr;
}

std::vector<GameObject*> World::RootObjects() const
{
    std::vector<GameObject*> result;
    // A root stays in the list until the end of its destruction, so a call from OnDisable or
    // OnDestroy has to filter it out.
    for (const auto& root : roots)
        if (!root->destroyed)
            result.push_back(root.get());
    return result;
}

} // namespace Runtime
