/*
 * Connects a component to the scene object that owns it: name, transform, world and routines are
 * reached through owner, which GameObject::Attach sets after construction. Until then, renaming
 * changes the component's own name, stop calls do nothing and StartRoutine refuses. Transform and
 * World need an owner.
 */
#include "runtime/object/Component.h"

#include "runtime/log/Log.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"

namespace Runtime
{

// Only the two settings are copied; owner and the lifecycle flags start at their defaults, so the
// copy is unattached.
Component::Component(const Component& other)
    : Object(other), enabled(other.enabled), wantsUpdate(other.wantsUpdate)
{
}

const std::string& Component::Name() const
{
    return owner != nullptr ? owner->Name() : Object::Name();
}

void Component::Name(std::string newName)
{
    if (owner != nullptr)
        owner->Name(std::move(newName));
    else
        Object::Name(std::move(newName));
}

Runtime::Transform& Component::Transform() const
{
    return owner->Transform();
}

Runtime::World& Component::World() const
{
    return owner->World();
}

bool Component::IsActiveAndEnabled() const
{
    return !destroyed && enabled && owner != nullptr && owner->ActiveInHierarchy();
}

void Component::Enabled(bool value)
{
    if (value == enabled)
        return;
    enabled = value;
    // Before Awake or on an inactive object only the flag changes; World is not told.
    if (owner == nullptr || destroyed || !awoken || !owner->ActiveInHierarchy())
        return;
    if (value)
        owner->World().Enable(*this);
    else
        owner->World().Disable(*this);
}

void Component::ReceiveUpdates(bool value)
{
    // In a constructor owner is still null, so only the flag is stored.
    wantsUpdate = value;
    if (owner != nullptr)
        owner->World().WantUpdates(*this);
}

RoutineId Component::StartRoutine(Routine routine)
{
    if (!IsActiveAndEnabled())
    {
        Log::Error(ClassName() +
                   ".StartRoutine - the component is not active and enabled; routine not started");
        return {};
    }
    return World().Routines().Start(this, std::move(routine));
}

bool Component::StopRoutine(RoutineId id)
{
    return owner != nullptr && World().Routines().Stop(id);
}

void Component::StopAllRoutines()
{
    if (owner != nullptr)
        World().Routines().StopAll(this);
}

bool Component::IsRoutineRunning(RoutineId id) const
{
    return owner != nullptr && World().Routines().IsRunning(id);
}

} // namespace Runtime
