/*
 * Connects a component to a controller and to the room client. AttachToController subscribes to
 * the controller's init event through this object's own queue and adds BehaviourUpdate to the
 * controller's updates, where that queue is processed and Init is reached. Enabling and disabling
 * add and remove it as a room listener, and destruction withdraws its updates.
 */
#include "core/Online/Multiplayer/Photon/Behaviours/PhotonBehaviourBase.h"

#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "core/Online/Multiplayer/Photon/PhotonView.h"
#include "core/System/Events/DeferedEventQueueManager.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Core::Online::Multiplayer
{

PhotonBehaviourBase::PhotonBehaviourBase()
    : deferedEventQueueManager(std::make_unique<CoreSystem::DeferedEventQueueManager>())
{
}

// A copy gets a new, empty queue, and the attachment is not copied: it has to call
// AttachToController itself.
PhotonBehaviourBase::PhotonBehaviourBase(const PhotonBehaviourBase& _other)
    : Runtime::Component(_other), RoomService::RoomListener(_other),
      deferedEventQueueManager(std::make_unique<CoreSystem::DeferedEventQueueManager>())
{
}

void PhotonBehaviourBase::BehaviourUpdate()
{
    deferedEventQueueManager->Process();
}

void PhotonBehaviourBase::AttachToController(Engine::ControllerBase* _controller)
{
    // Without a controller the behaviour stays unattached: it gets neither the init event nor
    // updates.
    if (_controller == nullptr)
    {
        CoreSystem::Logging::Live()->LogError(
            "{0}.AttachToController - GameObject [{1}] has no controller to attach to; create its controller "
            "first.",
            ClassName(), Owner().Name());
        return;
    }
    // Remembered so that OnDestroy can withdraw the update added below.
    attachedController = _controller;
    initEventHandlerToken = &deferedEventQueueManager->Subscribe<CoreSystem::EventArgs>(
        *_controller, _controller->InitEvent,
        [this](Runtime::EventSender _sender, CoreSystem::EventArgs& _args) { HandleInit(_sender, _args); });
    // The queue is processed in this update, so without it a queued init event would not reach
    // HandleInit.
    _controller->AddUpdate(BehaviourUpdateCallback());
}

PhotonView* PhotonBehaviourBase::GetPhotonView() const
{
    return Owner().GetComponent<PhotonView>();
}

void PhotonBehaviourBase::OnEnable()
{
    if (auto* client = PhotonNetwork::Client())
    {
        client->AddListener(*this);
    }
}

void PhotonBehaviourBase::OnDisable()
{
    // Undoes OnEnable, so the client does not go on calling a disabled listener.
    if (auto* client = PhotonNetwork::Client())
    {
        client->RemoveListener(*this);
    }
}

void PhotonBehaviourBase::OnDestroy()
{
    // Null when no controller was attached, and then there is nothing to withdraw.
    if (auto* controller = attachedController.Get())
    {
        controller->RemoveUpdatesOf(this);
    }
}

void PhotonBehaviourBase::HandleInit(Runtime::EventSender, CoreSystem::EventArgs&)
{
    Init();
}

} // namespace Quorvel::Core::Online::Multiplayer
