#pragma once

#include "core/Engine/Common/MVCBase/UpdateCallback.h"
#include "core/Engine/Common/MVCBase/UpdateList.h"
#include "runtime/object/Component.h"

namespace Quorvel::Core::Engine
{

// Takes the engine's per-frame call and passes it on, in registration order, to the controllers and
// managers that registered with it: the game's main loop. Duplicates are accepted and run twice.
class UpdateManager : public Runtime::Component
{
public:
    UpdateManager() { ReceiveUpdates(true); }
    UpdateManager(const UpdateManager& _other)
        : Runtime::Component(_other) {} // a copy starts with no registrations

    void AddUpdate(const UpdateCallback& _updateMethod) { updateList.AddUpdate(_updateMethod); }
    void RemoveUpdate(const UpdateCallback& _updateMethod) { updateList.RemoveUpdate(_updateMethod); }
    // Called by a controller or manager that is being destroyed, so that it is never called again.
    void RemoveUpdatesOf(const Runtime::Component* _target) { updateList.RemoveTarget(_target); }

    const UpdateList& Updates() const { return updateList; }

protected:
    void Update() override { updateList.Run(); }
    // What it called may go in the same destruction, after it, and would find it already gone.
    void OnDestroy() override { updateList.Clear(); }

private:
    UpdateList updateList;
};

} // namespace Quorvel::Core::Engine
