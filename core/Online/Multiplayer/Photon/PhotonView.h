#pragma once

#include "core/Online/Multiplayer/Photon/RoomService.h"
#include "runtime/object/Component.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Core::Online::Multiplayer
{

// A network view: the numeric view id under which the room service relays remote calls to this
// object on every device. Scene views (ids 1 ... 999) are set in the scene and belong to the room;
// an instantiated object's view id and owner come from the service.
class PhotonView : public Runtime::Component
{
public:
    // Receives the call as the server relayed it: the server-stamped sender and the arguments.
    using RpcHandler = std::function<void(const RoomService::RemoteCallEvent& _call)>;

    PhotonView() = default;
    // A copy starts with no handlers: they belong to the original's components, and the copy's own
    // components register theirs when they are created.
    PhotonView(const PhotonView& _other);

    std::int32_t viewID = 0;
    // The owning actor; 0 for a scene view.
    std::int32_t ownerActorNr = 0;

    std::int32_t ViewID() const { return viewID; }
    // A scene view is the master client's; an instantiated one its owner's.
    bool IsMine() const;
    // The owner's nickname, empty when the owner is not in the room.
    std::string OwnerNickName() const;

    // One handler per method name; a second registration replaces the first.
    void RegisterRpc(std::string _method, RpcHandler _handler);
    // Sends a remote call through this view; false when the client refused it (not in a room).
    bool RPC(std::string_view _method, RoomService::RpcTarget _target,
             std::span<const RoomService::Argument> _arguments = {});
    // Runs the handler of the call's method; a method nobody registered is dropped with a warning.
    void Deliver(const RoomService::RemoteCallEvent& _call) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Method
    {
        std::string name;
        RpcHandler handler;
    };
    std::vector<Method> methods;
};

} // namespace Quorvel::Core::Online::Multiplayer
