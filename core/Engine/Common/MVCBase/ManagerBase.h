#pragma once

#include "core/Engine/Common/MVCBase/UpdateCallback.h"
#include "core/Engine/Common/MVCBase/UpdateManager.h"
#include "core/System/Events/IDeferedEventQueueManager.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"

#include <memory>

namespace Quorvel::Core::Engine
{

// Holds shared state or services of a scene. Called every frame by its update manager, whatever
// the game state; each call first delivers the manager's deferred events.
class ManagerBase : public Runtime::Component
{
public:
    // Set by the scene builder; never searched for.
    Runtime::Ref<UpdateManager> updateManager;

    // Delivers the pending events. Overrides call this first.
    virtual void ManagerUpdate();

protected:
    ManagerBase();
    // A copy gets its own, empty queue and registers itself again at creation.
    ManagerBase(const ManagerBase& _other);

    CoreSystem::IDeferedEventQueueManager& DeferedEventQueueManagerRef() { return *deferedEventQueueManager; }

    // Registers ManagerUpdate with updateManager.
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Runtime::ReferenceRemap& _remap) override;

private:
    UpdateCallback ManagerUpdateCallback()
    {
        return UpdateCallback::Bind(this, &ManagerBase::ManagerUpdate, "ManagerUpdate");
    }

    std::unique_ptr<CoreSystem::IDeferedEventQueueManager> deferedEventQueueManager;
};

} // namespace Quorvel::Core::Engine
