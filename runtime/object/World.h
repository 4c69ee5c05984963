#pragma once

#include "runtime/input/InputState.h"
#include "runtime/loop/FrameTime.h"
#include "runtime/loop/RoutineScheduler.h"
#include "runtime/object/Component.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"
#include "runtime/scene/SceneManager.h"
#include "runtime/space/ScreenSize.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime
{

class ReferenceRemap;

// One running game: the scene objects of every loaded scene, their lifecycle, time, routines, scene
// loading, input state and screen size. The frame loop drives it; tests may drive its frame steps themselves.
// Everything here runs on the main thread and takes no locks.
//
// Destruction has two explicit verbs. Destroy takes effect at the end of the frame. DestroyImmediate
// takes effect at once: OnDisable and OnDestroy run, handles read empty and the object leaves the
// hierarchy before it returns. In both cases the memory itself is released at the end of the frame,
// so a loop or a member function that is running over the object when it is destroyed stays safe.
class World
{
public:
    // Scenes are looked up in the given registry: the global one of the program, or a test's own.
    explicit World(const SceneRegistry& sceneRegistry = SceneRegistry::Global());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new root object in the active scene.
    GameObject& CreateGameObject(std::string name = "GameObject");
    // Copies the subtree with its components' values; the copy's root is named "<name>(Clone)" and
    // placed under parent (or as a root of the active scene) with the original's local transform.
    // References inside the subtree are pointed at the copies, references outside it are kept.
    // The copies are awoken once the whole copy exists, or with an enclosing batch (a scene being built
    // or woken); one may destroy itself there (a duplicate singleton does), so check IsAlive on the
    // result if that can happen.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // The same for the object of a component; returns the copy's matching component.
    template <class T> T& Instantiate(const T& component, GameObject* parent = nullptr);

    void Destroy(Object& object);
    void DestroyImmediate(Object& object);
    // Keeps the object's whole hierarchy (from its root) across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // The first in depth-first order over the roots; allocates nothing.
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    // The first active one that the predicate accepts.
    template <class T, class Predicate> T* FindObjectOfType(const Predicate& accept) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Calls visit(T&) for each active one in depth-first order, allocating nothing (a draw pass).
    // The visitor must not add or destroy objects.
    template <class T, class Visitor> void ForEachObjectOfType(Visitor&& visit) const;
    // First active object with that name, searching every root depth first.
    GameObject* Find(std::string_view name) const;
    // Roots of every scene (persistent ones included), in creation order.
    std::vector<GameObject*> RootObjects() const;

    FrameTime& Time() { return time; }
    const FrameTime& Time() const { return time; }
    RoutineScheduler& Routines() { return routines; }
    SceneManager& Scenes() { return scenes; }
    InputState& Input() { return input; }
    const InputState& Input() const { return input; }
    // The size in pixels of the area the world is drawn on (a window, an off-screen image), which
    // cameras and canvases map to; the presentation layer keeps it in step with the window.
    ScreenSize& ViewportSize() { return viewportSize; }
    const ScreenSize& ViewportSize() const { return viewportSize; }

    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // Holds back Awake/OnEnable of components created or activated while it lives; when the last batch
    // ends they are awoken in creation order. A batch that ends while those calls run (an Instantiate
    // in an Awake) joins the queue being woken, behind the components already in it. Scene loads and
    // Instantiate use it; tests may too.
    class AwakeBatch
    {
    public:
        explicit AwakeBatch(World& w);
        ~AwakeBatch();
        AwakeBatch(const AwakeBatch&) = delete;
        AwakeBatch& operator=(const AwakeBatch&) = delete;

    private:
        World& world;
    };

    // Frame steps, called by the frame loop in this order (with input, routines, drawing between).
    void RunStartCalls();
    void RunUpdateCalls();
    // Deferred destruction, then a requested scene load, then releasing destroyed objects' memory.
    void EndFrame();

    // Used by the scene manager: destroys every root of that scene.
    void DestroyScene(int sceneHandle);

private:
    friend class Component;
    friend class GameObject;

    using Callback = void (Component::*)();

    void Call(Component& component, Callback callback, const char* name);
    // Logs the exception being handled, thrown by that component's callback; a SceneError fails the scene.
    void LogFailure(const Component& component, const char* name);
    void ComponentAttached(Component& component);
    void Awaken(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    // Sets the active-in-hierarchy flag over the subtree and returns its components, a snapshot.
    std::vector<Component*> MarkSubtreeActive(GameObject& root, bool active);
    void ActivateSubtree(GameObject& object);
    void DeactivateSubtree(GameObject& object);
    void WantUpdates(Component& component);
    void DestroyGameObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void Adopt(std::unique_ptr<GameObject> object, GameObject* parent, int sceneHandle);
    GameObject& CloneTree(const GameObject& original, GameObject* parent, ReferenceRemap& remap,
                          std::vector<Component*>& copies);
    void ReleaseGraveyard();
    template <class T>
    static void Collect(const GameObject& object, bool includeInactive, std::vector<T*>& found);
    template <class T, class Predicate>
    static T* FindFirst(const GameObject& object, bool includeInactive, const Predicate& accept);

    FrameTime time;
    RoutineScheduler routines{time};
    SceneManager scenes;
    InputState input;
    ScreenSize viewportSize;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<Ref<Object>> pendingDestroy;
    std::vector<Ref<Object>> destroyBatch;
    std::vector<Component*> awakeQueue;
    std::vector<Component*> startQueue;
    std::vector<Component*> startBatch;
    std::vector<Component*> updateList; // by creation order
    std::vector<Component*> newUpdates;
    std::uint64_t nextSerial = 1;
    int awakeBatchDepth = 0;
    bool wakingQueue = false; // an ended batch is calling Awake/OnEnable over awakeQueue
    bool updateListDirty = false;
    bool quitRequested = false;
};

template <class T> T& World::Instantiate(const T& component, GameObject* parent)
{
    const GameObject& original = component.Owner();
    std::size_t index = 0;
    while (&original.ComponentAt(index) != &component)
        ++index;
    GameObject& copy = Instantiate(original, parent);
    return static_cast<T&>(copy.ComponentAt(index));
}

template <class T> void World::Collect(const GameObject& object, bool includeInactive, std::vector<T*>& found)
{
    if (object.destroyed || (!includeInactive && !object.activeInHierarchy))
        return;
    for (const auto& component : object.components)
        if (!component->destroyed)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
    for (const auto& child : object.children)
        Collect(*child, includeInactive, found);
}

template <class T, class Visitor> void World::ForEachObjectOfType(Visitor&& visit) const
{
    // FindFirst with a predicate that never accepts walks every match in order.
    auto visitor = [&visit](T& match)
    {
        visit(match);
        return false;
    };
    for (const auto& root : roots)
        FindFirst<T>(*root, false, visitor);
}

template <class T> std::vector<T*> World::FindObjectsOfType(bool includeInactive) const
{
    std::vector<T*> found;
    for (const auto& root : roots)
        Collect(*root, includeInactive, found);
    return found;
}

template <class T, class Predicate>
T* World::FindFirst(const GameObject& object, bool includeInactive, const Predicate& accept)
{
    if (object.destroyed || (!includeInactive && !object.activeInHierarchy))
        return nullptr;
    for (const auto& component : object.components)
        if (!component->destroyed)
            if (T* match = dynamic_cast<T*>(component.get()); match != nullptr && accept(*match))
                return match;
    for (const auto& child : object.children)
        if (T* found = FindFirst<T>(*child, includeInactive, accept))
            return found;
    return nullptr;
}

template <class T> T* World::FindObjectOfType(bool includeInactive) const
{
    auto any = [](const T&) { return true; };
    for (const auto& root : roots)
        if (T* found = FindFirst<T>(*root, includeInactive, any))
            return found;
    return nullptr;
}

template <class T, class Predicate> T* World::FindObjectOfType(const Predicate& accept) const
{
    for (const auto& root : roots)
        if (T* found = FindFirst<T>(*root, false, accept))
            return found;
    return nullptr;
}

} // namespace Runtime
