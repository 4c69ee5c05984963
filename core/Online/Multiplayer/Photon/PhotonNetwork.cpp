/*
 * Owns the room-service client and connects it to the running world. The client calls back here
 * with remote calls, created objects, removed objects and scene requests, and these are turned
 * into work on views, templates and the attached world. Install must come first, then Attach, and
 * Service must be called regularly, since it drives the client and the local-network part and
 * reopens the message queue after a scene load. Views are found by id, and created objects are
 * remembered with their owner so they can be removed later.
 */
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"

#include "core/Online/Multiplayer/Photon/Behaviours/PhotonBehaviourBase.h"
#include "core/Online/Multiplayer/Photon/PhotonView.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"

#include <algorithm>

namespace Quorvel::Core::Online::Multiplayer
{

namespace
{

// A function-local static is built on first use, so it does not depend on the order in which other
// globals are initialised. It stays empty until Install.
std::unique_ptr<PhotonNetwork>& Installed()
{
    static std::unique_ptr<PhotonNetwork> installed;
    return installed;
}

// Lists an object's own behaviours before those of its children, at any depth. It appends to the
// list, so a caller that reuses one must clear it first.
void CollectBehaviours(Runtime::GameObject& _object, std::vector<PhotonBehaviourBase*>& _found)
{
    for (PhotonBehaviourBase* behaviour : _object.GetComponents<PhotonBehaviourBase>())
    {
        _found.push_back(behaviour);
    }
    for (std::size_t i = 0; i < _object.ChildCount(); ++i)
    {
        CollectBehaviours(_object.Child(i), _found);
    }
}

} // namespace

void PhotonNetwork::Install(std::unique_ptr<RoomService::RoomClient> _client)
{
    // The new instance is fully built before the old one is destroyed, and Instance() already
    // returns the new one while the old destructor runs.
    Installed().reset(new PhotonNetwork(std::move(_client)));
}

void PhotonNetwork::Uninstall()
{
    Installed().reset();
}

PhotonNetwork* PhotonNetwork::Instance()
{
    return Installed().get();
}

RoomService::RoomClient* PhotonNetwork::Client()
{
    PhotonNetwork* network = Instance();
    // Null when nothing is installed, so callers test the client before using it.
    return network == nullptr ? nullptr : network->client.get();
}

// The client must not be null, as it is dereferenced to build lan. It must also be declared before
// lan in the class, because members are initialised in declaration order.
PhotonNetwork::PhotonNetwork(std::unique_ptr<RoomService::RoomClient> _client)
    : client(std::move(_client)), lan(*client),
      sceneLoaded([this](Runtime::EventSender, Runtime::SceneLoadedEventArgs&) { resumeMessageQueue = true; })
{
    client->AddListener(*this);
    client->SetSceneLoader([this](const std::string& _scene) { LoadRoomScene(_scene); });
}

PhotonNetwork::~PhotonNetwork()
{
    // Members are still alive while the destructor body runs, so the scene callback and the
    // listener can be withdrawn before the client goes.
    if (world != nullptr)
    {
        Detach(*world);
    }
    client->RemoveListener(*this);
}

void PhotonNetwork::Attach(Runtime::World& _world)
{
    // Attaching the same world twice must not subscribe the scene callback twice.
    if (world == &_world)
    {
        return;
    }
    if (world != nullptr)
    {
        Detach(*world);
    }
    world = &_world;
    world->Scenes().SceneLoadedEvent.Subscribe(sceneLoaded);
}

void PhotonNetwork::Detach(const Runtime::World& _world)
{
    // Only the attached world can detach itself, so a late call for a replaced world leaves the
    // current subscription alone.
    if (world != &_world)
    {
        return;
    }
    world->Scenes().SceneLoadedEvent.Unsubscribe(sceneLoaded);
    world = nullptr;
}

void PhotonNetwork::Service()
{
    // The scene callback only sets the flag, and the queue is reopened here, before the client is
    // serviced, so that held messages can be handled in this same call.
    if (resumeMessageQueue)
    {
        resumeMessageQueue = false;
        client->IsMessageQueueRunning(true);
    }
    client->Service();
    lan.Poll();
}

void PhotonNetwork::LoadRoomScene(const std::string& _scene)
{
    // The client holds the room's messages until the scene has loaded; a scene that cannot load must
    // not keep them held for ever.
    if (world == nullptr || !world->Scenes().LoadScene(_scene))
    {
        CoreSystem::Logging::Live()->LogError(
            "PhotonNetwork.LoadRoomScene - the room's scene {0} cannot be loaded", _scene);
        resumeMessageQueue = true;
    }
}

bool PhotonNetwork::LoadLevel(const std::string& _scene)
{
    // Only the master client may change the level; for others this returns false and raises no
    // event.
    if (!client->IsMasterClient())
    {
        return false;
    }
    // Raised before the client is asked, so listeners can act ahead of the load. The return value
    // is the client's own answer.
    LevelLoadingEvent.Raise(nullptr, CoreSystem::EventArgs::Empty);
    return client->LoadLevel(_scene);
}

void PhotonNetwork::OnDisconnected(RoomService::DisconnectCause _cause)
{
    using Cause = RoomService::DisconnectCause;
    // Every case assigns a text, so no reason from an earlier disconnect remains; causes without a
    // wording of their own use the service's name for them.
    switch (_cause)
    {
    case Cause::ExceptionOnConnect:
        lastDisconnectReason = "the room service does not answer at that address";
        break;
    case Cause::InvalidAuthentication:
        lastDisconnectReason = "the room service does not accept this game";
        break;
    case Cause::ProtocolVersionMismatch:
        lastDisconnectReason = "the room service speaks another version";
        break;
    case Cause::ClientTimeout:
    case Cause::ServerTimeout:
        lastDisconnectReason = "the connection timed out";
        break;
    case Cause::ServerShutdown:
        lastDisconnectReason = "the room service shut down";
        break;
    case Cause::DisconnectByClient:
        lastDisconnectReason = "disconnected";
        break;
    default:
        lastDisconnectReason = RoomService::ToString(_cause);
        break;
    }
}

// ---- views ----

void PhotonNetwork::Register(PhotonView& _view)
{
    // A later view with the same id takes over the entry.
    views[_view.viewID] = &_view;
}

void PhotonNetwork::Unregister(const PhotonView& _view)
{
    const auto it = views.find(_view.viewID);
    // Erases only the view's own entry or one whose view is gone. If a second view has taken id 5,
    // unregistering the first leaves the second in place.
    if (it != views.end() && (it->second.Get() == &_view || !it->second))
    {
        views.erase(it);
    }
}

PhotonView* PhotonNetwork::FindView(std::int32_t _viewId) const
{
    const auto it = views.find(_viewId);
    return it == views.end() ? nullptr : it->second.Get();
}

void PhotonNetwork::OnRemoteCall(const RoomService::RemoteCallEvent& _call)
{
    if (PhotonView* view = FindView(_call.viewId))
    {
        view->Deliver(_call);
        return;
    }
    CoreSystem::Logging::Live()->LogWarning(
        "PhotonNetwork.OnRemoteCall - dropped {0} for view {1}, which this device does not have",
        _call.method, _call.viewId);
}

// ---- instantiation ----

void PhotonNetwork::RegisterPrefab(const std::string& _name, Runtime::GameObject& _template)
{
    prefabs[_name] = &_template;
}

std::int32_t PhotonNetwork::Instantiate(std::string_view _name, Runtime::Vector3 _position)
{
    // Only sends the request to the client; the local object is made in OnInstantiated.
    return client->Instantiate(_name, RoomService::Vector3{_position.x, _position.y, _position.z});
}

void PhotonNetwork::OnInstantiated(const RoomService::Instantiated& _message)
{
    const auto it = prefabs.find(_message.prefab);
    Runtime::GameObject* original = it == prefabs.end() ? nullptr : it->second.Get();
    if (world == nullptr || original == nullptr)
    {
        CoreSystem::Logging::Live()->LogWarning(
            "PhotonNetwork.OnInstantiated - no object template named {0}; view {1} is not created here",
            _message.prefab, _message.viewId);
        return;
    }
    Runtime::GameObject* copy = nullptr;
    {
        // The view's id and owner are set before the copy's creation step, which reads them.
        const Runtime::World::AwakeBatch batch(*world);
        copy = &world->Instantiate(*original);
        copy->Transform().Position({_message.position.x, _message.position.y, _message.position.z});
        PhotonView* view = copy->GetComponent<PhotonView>();
        if (view == nullptr)
        {
            CoreSystem::Logging::Live()->LogError(
                "PhotonNetwork.OnInstantiated - template {0} has no network view", _message.prefab);
            // Removed at once and not recorded, so no copy without a view is left behind.
            world->DestroyImmediate(*copy);
            return;
        }
        view->viewID = _message.viewId;
        view->ownerActorNr = _message.owner;
        // Comes last in the batch, after position, id and owner are set.
        copy->SetActive(true);
    }
    instantiated.push_back({copy, _message.owner});
    std::vector<PhotonBehaviourBase*> behaviours;
    // The batch has ended by now, so the behaviours are notified after the creation step.
    CollectBehaviours(*copy, behaviours);
    for (PhotonBehaviourBase* behaviour : behaviours)
    {
        behaviour->OnPhotonInstantiate();
    }
}

// Owner 0 stands for all owners. With objects owned by 1, 2 and 2, passing 2 removes the last two,
// and passing 0 removes all three.
void PhotonNetwork::OnViewsDestroyed(std::int32_t _owner)
{
    std::vector<PhotonBehaviourBase*> behaviours;
    std::erase_if(instantiated,
                  [&](const Instantiation& _entry)
                  {
                      if (_owner != 0 && _entry.owner != _owner)
                      {
                          return false;
                      }
                      Runtime::GameObject* object = _entry.object.Get();
                      // An entry whose object is already gone is dropped without any callback.
                      if (object != nullptr && world != nullptr)
                      {
                          behaviours.clear();
                          CollectBehaviours(*object, behaviours);
                          for (PhotonBehaviourBase* behaviour : behaviours)
                          {
                              // Behaviours are told before the object is destroyed, while they can
                              // still use it.
                              behaviour->OnPhotonDestroy();
                          }
                          world->Destroy(*object);
                      }
                      return true;
                  });
}

} // namespace Quorvel::Core::Online::Multiplayer
