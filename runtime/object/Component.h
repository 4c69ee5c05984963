#pragma once

#include "runtime/loop/Routine.h"
#include "runtime/loop/RoutineId.h"
#include "runtime/object/Object.h"

#include <cstdint>
#include <memory>

namespace Runtime
{

class GameObject;
class ReferenceRemap;
class Transform;
class World;

// A piece of behaviour on a scene object. Make one with GameObject::AddComponent<T>(args...); the
// scene object owns it. The engine calls, in this order:
//   Awake      once, when the component is created on an active object (or when its object first
//              becomes active; while a scene is built or a subtree cloned, once the whole lot exists)
//   OnEnable   each time it becomes enabled on an active object (right after Awake the first time)
//   Start      once, in the first frame step after it was first enabled, before its first Update
//   Update     every frame while enabled and active, only if it asked with ReceiveUpdates(true)
//   OnDisable  each time it stops being enabled and active (also before destruction)
//   OnDestroy  once, when destroyed, if it was ever awoken
// A callback that throws is logged at error level and the engine goes on with the next one.
//
// Copying: Instantiate copies a component with its copy constructor, then calls RemapReferences so
// the copy can point its references into the copied subtree. A class without a copy constructor
// cannot be cloned (Instantiate throws std::logic_error before making anything).
class Component : public Object
{
public:
    // The scene object this component is on; valid from Awake on, not in the constructor.
    GameObject& Owner() const { return *owner; }
    Runtime::Transform& Transform() const;
    Runtime::World& World() const;

    const std::string& Name() const override;
    void Name(std::string newName) override;

    bool Enabled() const { return enabled; }
    void Enabled(bool value);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    bool IsClonable() const { return cloneFunction != nullptr; }

    // Routines hosted by this component. They are stopped when it is disabled, its object
    // deactivated, or it is destroyed. Starting one on a component that is not active and enabled
    // logs an error and returns an empty id.
    RoutineId StartRoutine(Routine routine);
    bool StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

protected:
    Component() = default;
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void RemapReferences(const ReferenceRemap&) {}

    // Asks for (or stops) the per-frame Update call; takes effect from the next frame's update step.
    // May be called from the constructor.
    void ReceiveUpdates(bool value);

private:
    friend class GameObject;
    friend class World;
    using CloneFunction = std::unique_ptr<Component> (*)(const Component&);

    // The flags first: the update pass reads them next to the vtable pointer, in one cache line.
    bool enabled = true;
    bool wantsUpdate = false;
    bool awoken = false;
    bool enabledCalled = false; // between OnEnable and OnDisable
    bool started = false;
    bool destroyed = false; // destruction has begun
    bool inUpdateList = false;
    std::uint64_t serial = 0; // creation order: the order of per-frame calls
    GameObject* owner = nullptr;
    CloneFunction cloneFunction = nullptr;
};

} // namespace Runtime
