/*
 * Puts a manager on the per-frame list of its update manager and takes it off again at
 * destruction. Awake does the registering, so updateManager has to be set before it runs. Each
 * ManagerUpdate then drains the manager's deferred events.
 */
#include "core/Engine/Common/MVCBase/ManagerBase.h"

#include "core/System/Events/DeferedEventQueueManager.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/ReferenceRemap.h"

namespace Quorvel::Core::Engine
{

using CoreSystem::Logging;

ManagerBase::ManagerBase()
    : deferedEventQueueManager(std::make_unique<CoreSystem::DeferedEventQueueManager>(this))
{
}

// Keeps the update manager handle, which the copy's own Awake needs in order to register.
ManagerBase::ManagerBase(const ManagerBase& _other)
    : Runtime::Component(_other), updateManager(_other.updateManager),
      deferedEventQueueManager(std::make_unique<CoreSystem::DeferedEventQueueManager>(this))
{
}

void ManagerBase::ManagerUpdate()
{
    deferedEventQueueManager->Process();
}

void ManagerBase::Awake()
{
    if (!updateManager)
    {
        Logging::Live()->LogError(
            "{0}.Awake - GameObject [{1}] has no Update Manager set; it will never be called.", ClassName(),
            Owner().Name());
        return;
    }
    if (auto* log = Logging::Instance())
        log->Log("{0}.Awake - GameObject [{1}] added itself to parent Update Manager [{2}].", ClassName(),
                 Owner().Name(), updateManager->Owner().Name());
    updateManager->AddUpdate(ManagerUpdateCallback());
}

void ManagerBase::OnDestroy()
{
    // The handle is empty if the update manager was destroyed first; its list is then gone too.
    if (updateManager)
        updateManager->RemoveUpdatesOf(this);
}

void ManagerBase::RemapReferences(const Runtime::ReferenceRemap& _remap)
{
    _remap(updateManager);
}

} // namespace Quorvel::Core::Engine
