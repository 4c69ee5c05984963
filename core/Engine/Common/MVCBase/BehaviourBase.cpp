/*
 * Ties a behaviour to the controller that drives it and to its own deferred event queue. Attaching
 * subscribes to InitEvent and joins the controller's update list. Each BehaviourUpdate then drains
 * the queue, which is also how the deferred init handler reaches Init().
 */
#include "core/Engine/Common/MVCBase/BehaviourBase.h"

#include "core/System/Events/DeferedEventQueueManager.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/ReferenceRemap.h"

namespace Quorvel::Core::Engine
{

BehaviourBase::BehaviourBase()
    : deferedEventQueueManager(std::make_unique<CoreSystem::DeferedEventQueueManager>(this))
{
}

// The queue is built anew because it is constructed with this object as its owner; the init token
// stays null until the copy attaches.
BehaviourBase::BehaviourBase(const BehaviourBase& _other)
    : Runtime::Component(_other),
      deferedEventQueueManager(std::make_unique<CoreSystem::DeferedEventQueueManager>(this)),
      controller(_other.controller)
{
}

void BehaviourBase::BehaviourUpdate()
{
    deferedEventQueueManager->Process();
}

void BehaviourBase::EnableUpdate()
{
    if (auto* attached = controller.Get())
        attached->AddUpdate(BehaviourUpdateCallback());
}

// Queued events wait too while unregistered, since BehaviourUpdate is what processes them.
void BehaviourBase::DisableUpdate()
{
    if (auto* attached = controller.Get())
        attached->RemoveUpdate(BehaviourUpdateCallback());
}

void BehaviourBase::AttachToController(ControllerBase* _controller)
{
    controller = _controller;
    if (!controller)
    {
        CoreSystem::Logging::Live()->LogError(
            "{0}.AttachToController - GameObject [{1}] has no controller to attach to; create its controller "
            "first.",
            ClassName(), Owner().Name());
        return;
    }
    initEventHandlerToken = &deferedEventQueueManager->Subscribe<CoreSystem::EventArgs>(
        *controller, controller->InitEvent,
        [this](Runtime::EventSender _sender, CoreSystem::EventArgs& _args) { HandleInit(_sender, _args); });
    // Init() depends on this as well: its handler sits in the queue until an update processes it.
    controller->AddUpdate(BehaviourUpdateCallback());
}

void BehaviourBase::OnDestroy()
{
    if (auto* attached = controller.Get())
        attached->RemoveUpdatesOf(this);
}

void BehaviourBase::RemapReferences(const Runtime::ReferenceRemap& _remap)
{
    _remap(controller);
}

void BehaviourBase::HandleInit(Runtime::EventSender, CoreSystem::EventArgs&)
{
    Init();
}

} // namespace Quorvel::Core::Engine
