#pragma once

#include "core/Engine/Common/MVCBase/UpdateCallback.h"
#include "core/Engine/Common/MVCBase/UpdateList.h"
#include "core/Engine/Common/MVCBase/UpdateManager.h"
#include "core/System/Events/EventArgs.h"
#include "runtime/events/Event.h"
#include "runtime/events/EventSender.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Core::Engine
{

// The hub of one area of the game: owns the area's events, raises InitEvent once at its first frame,
// and calls the BehaviourUpdate of every behaviour attached to it from its own ControllerUpdate.
// Unless AlwaysUpdate is set, the behaviours are called only while the game state is Started.
class ControllerBase : public Runtime::Component
{
public:
    // Set by the scene builder, or found at creation: the nearest one on this object or its
    // ancestors, else the first under the EngineManager's object.
    Runtime::Ref<UpdateManager> updateManager;

    Runtime::Event<CoreSystem::EventArgs> InitEvent;

    bool AlwaysUpdate() const { return alwaysUpdate; }
    void AlwaysUpdate(bool _alwaysUpdate) { alwaysUpdate = _alwaysUpdate; }

    // A callback already registered is not added again (a warning is logged instead).
    void AddUpdate(const UpdateCallback& _updateMethod);
    void RemoveUpdate(const UpdateCallback& _updateMethod) { updateList.RemoveUpdate(_updateMethod); }
    // Called by a behaviour that is being destroyed, so that it is never called again.
    void RemoveUpdatesOf(const Runtime::Component* _target) { updateList.RemoveTarget(_target); }
    const UpdateList& Updates() const { return updateList; }

    // Raises InitEvent with the given sender, if anyone is subscribed.
    void Init(Runtime::EventSender _sender);

    // The pass over the attached behaviours, behind the game-state gate.
    virtual void ControllerUpdate();

protected:
    ControllerBase() = default;
    // A copy starts with no registrations and its own InitEvent; its Awake registers it again.
    ControllerBase(const ControllerBase& _other);

    // Finds the update manager and registers ControllerUpdate with it.
    void Awake() override;
    // Raises InitEvent; overrides call this first.
    void Start() override { Init(this); }
    void OnDestroy() override;
    void RemapReferences(const Runtime::ReferenceRemap& _remap) override;

private:
    UpdateCallback ControllerUpdateCallback()
    {
        return UpdateCallback::Bind(this, &ControllerBase::ControllerUpdate, "ControllerUpdate");
    }
    UpdateManager* FindUpdateManager() const;

    UpdateList updateList;
    bool alwaysUpdate = false;
};

} // namespace Quorvel::Core::Engine
