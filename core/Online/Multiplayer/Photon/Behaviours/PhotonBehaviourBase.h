#pragma once

#include "core/Engine/Common/MVCBase/ControllerBase.h"
#include "core/Engine/Common/MVCBase/UpdateCallback.h"
#include "core/Online/Multiplayer/Photon/RoomService.h"
#include "core/System/Events/EventArgs.h"
#include "core/System/Events/IDeferedEventQueueManager.h"
#include "runtime/events/EventHandler.h"
#include "runtime/events/EventSender.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"

#include <memory>

namespace Quorvel::Core::Online::Multiplayer
{

class PhotonView;

// The base of every multiplayer behaviour: a component that hears the room service's notifications
// (as the RoomListener operations, while it is enabled) and, like a behaviour, delivers its own
// deferred events at each pass of the controller it attached to.
class PhotonBehaviourBase : public Runtime::Component, public RoomService::RoomListener
{
public:
    virtual void Init() = 0;
    // Delivers the pending events. Overrides call this first.
    virtual void BehaviourUpdate();
    // Called once the room service has instantiated this behaviour's object, after its creation step.
    virtual void OnPhotonInstantiate() {}
    // Called when the room service removes this behaviour's object (its owner left, or the master
    // cleared the room), just before the object is destroyed.
    virtual void OnPhotonDestroy() {}

protected:
    PhotonBehaviourBase();
    // A copy gets its own, empty queue and is attached by its own creation step.
    PhotonBehaviourBase(const PhotonBehaviourBase& _other);

    CoreSystem::IDeferedEventQueueManager& DeferedEventQueueManagerRef() { return *deferedEventQueueManager; }

    // Subscribes the deferred HandleInit to the controller's InitEvent and registers BehaviourUpdate
    // with it. An empty controller attaches nothing (an error is logged).
    void AttachToController(Engine::ControllerBase* _controller);

    // The network view on this object, or null.
    PhotonView* GetPhotonView() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleInit(Runtime::EventSender _sender, CoreSystem::EventArgs& _emptyArgs);
    Engine::UpdateCallback BehaviourUpdateCallback()
    {
        return Engine::UpdateCallback::Bind(this, &PhotonBehaviourBase::BehaviourUpdate, "BehaviourUpdate");
    }

    std::unique_ptr<CoreSystem::IDeferedEventQueueManager> deferedEventQueueManager;
    Runtime::EventHandler<CoreSystem::EventArgs>* initEventHandlerToken = nullptr;
    // Kept only to leave the controller's update list when destroyed, so it is never called dead.
    Runtime::Ref<Engine::ControllerBase> attachedController;
};

} // namespace Quorvel::Core::Online::Multiplayer
