#pragma once

#include "core/Engine/Common/MVCBase/ControllerBase.h"
#include "core/Engine/Common/MVCBase/UpdateCallback.h"
#include "core/System/Events/EventArgs.h"
#include "core/System/Events/IDeferedEventQueueManager.h"
#include "runtime/events/EventHandler.h"
#include "runtime/events/EventSender.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"

#include <memory>

namespace Quorvel::Core::Engine
{

// Does one job for one controller. At creation a concrete behaviour calls AttachToController; from
// then on the controller calls its BehaviourUpdate each pass, which first delivers the behaviour's
// deferred events. The first delivery is the controller's InitEvent, which calls Init().
class BehaviourBase : public Runtime::Component
{
public:
    virtual void Init() = 0;
    // Delivers the pending events. Overrides call this first, then do their own per-frame work.
    virtual void BehaviourUpdate();

    void EnableUpdate();
    void DisableUpdate();

    ControllerBase* Controller() const { return controller.Get(); }

protected:
    BehaviourBase();
    // A copy gets its own, empty queue and is attached again by its own creation step.
    BehaviourBase(const BehaviourBase& _other);

    CoreSystem::IDeferedEventQueueManager& DeferedEventQueueManagerRef() { return *deferedEventQueueManager; }

    // Stores the controller, subscribes the deferred HandleInit to its InitEvent and registers
    // BehaviourUpdate with it. An empty controller (not created yet, or destroyed) attaches nothing.
    void AttachToController(ControllerBase* _controller);

    // Leaves the controller's update list, so that a destroyed behaviour is never called; its init
    // token leaves InitEvent with the queue.
    void OnDestroy() override;
    void RemapReferences(const Runtime::ReferenceRemap& _remap) override;

private:
    void HandleInit(Runtime::EventSender _sender, CoreSystem::EventArgs& _emptyArgs);
    UpdateCallback BehaviourUpdateCallback()
    {
        return UpdateCallback::Bind(this, &BehaviourBase::BehaviourUpdate, "BehaviourUpdate");
    }

    std::unique_ptr<CoreSystem::IDeferedEventQueueManager> deferedEventQueueManager;
    Runtime::Ref<ControllerBase> controller;
    Runtime::EventHandler<CoreSystem::EventArgs>* initEventHandlerToken = nullptr;
};

} // namespace Quorvel::Core::Engine
