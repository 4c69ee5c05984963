/*
 * Ties a game object's view to the room service in both directions. Awake enters the view in
 * PhotonNetwork under its id and OnDestroy takes it out. RPC sends through the network's client
 * under that id, while an incoming call reaches Deliver, which looks up the handler by method name
 * among those that RegisterRpc stored. The client and network are fetched anew at each use and may
 * be null, so a view also works with no network installed.
 */
#include "core/Online/Multiplayer/Photon/PhotonView.h"

#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "core/System/Logging/Logging.h"

#include <algorithm>

namespace Quorvel::Core::Online::Multiplayer
{

// Id and owner are copied as they stand. A copy of a view with a nonzero id takes over the
// original's registration at Awake unless its id is changed first.
PhotonView::PhotonView(const PhotonView& _other)
    : Runtime::Component(_other), viewID(_other.viewID), ownerActorNr(_other.ownerActorNr)
{
}

bool PhotonView::IsMine() const
{
    const RoomService::RoomClient* client = PhotonNetwork::Client();
    if (client == nullptr || !client->InRoom())
    {
        return false;
    }
    // With owner 0 the answer follows the master client, so it changes when the master does. With
    // owner 3 it is true only on the device whose local actor number is 3.
    return ownerActorNr == 0 ? client->IsMasterClient() : ownerActorNr == client->LocalPlayer().actorNumber;
}

std::string PhotonView::OwnerNickName() const
{
    const RoomService::RoomClient* client = PhotonNetwork::Client();
    const RoomService::RoomInfo* room = client == nullptr ? nullptr : client->CurrentRoom();
    const RoomService::Player* owner = room == nullptr ? nullptr : room->FindPlayer(ownerActorNr);
    return owner == nullptr ? std::string() : owner->nickName;
}

void PhotonView::RegisterRpc(std::string _method, RpcHandler _handler)
{
    const auto it = std::find_if(methods.begin(), methods.end(),
                                 [&](const Method& _known) { return _known.name == _method; });
    if (it != methods.end())
    {
        // Replacing in place keeps names unique, so the search in Deliver has at most one match.
        it->handler = std::move(_handler);
        return;
    }
    methods.push_back({std::move(_method), std::move(_handler)});
}

bool PhotonView::RPC(std::string_view _method, RoomService::RpcTarget _target,
                     std::span<const RoomService::Argument> _arguments)
{
    RoomService::RoomClient* client = PhotonNetwork::Client();
    return client != nullptr && client->Rpc(viewID, _method, _target, _arguments);
}

void PhotonView::Deliver(const RoomService::RemoteCallEvent& _call) const
{
    const auto it = std::find_if(methods.begin(), methods.end(),
                                 [&](const Method& _known) { return _known.name == _call.method; });
    if (it == methods.end())
    {
        CoreSystem::Logging::Live()->LogWarning(
            "PhotonView.Deliver - dropped {0} from actor {1}: view {2} has no such remote call", _call.method,
            _call.sender, viewID);
        return;
    }
    it->handler(_call);
}

void PhotonView::Awake()
{
    // A template's view has no id yet: only its copies are reached.
    if (auto* network = PhotonNetwork::Instance(); network != nullptr && viewID != 0)
    {
        network->Register(*this);
    }
}

void PhotonView::OnDestroy()
{
    // The network may already be uninstalled when the scene's objects are destroyed. Views with id
    // 0 come here too, though Awake did not register them.
    if (auto* network = PhotonNetwork::Instance())
    {
        network->Unregister(*this);
    }
}

} // namespace Quorvel::Core::Online::Multiplayer
