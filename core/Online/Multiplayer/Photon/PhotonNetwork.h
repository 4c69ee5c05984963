#pragma once

#include "core/Online/Multiplayer/Lan/LanPlay.h"
#include "core/Online/Multiplayer/Photon/RoomService.h"
#include "core/System/Events/EventArgs.h"
#include "runtime/events/Event.h"
#include "runtime/events/EventCallback.h"
#include "runtime/object/Ref.h"
#include "runtime/scene/SceneEventArgs.h"
#include "runtime/space/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Runtime
{
class GameObject;
class World;
} // namespace Runtime

namespace Quorvel::Core::Online::Multiplayer
{

class PhotonView;

// The room-service client of this run, in place of the outside service's static client: the app (or
// a test) installs one `RoomClient`, and the multiplayer layer reaches it here. Beside the client it
// keeps what the service leaves to the game: the network views by view id (remote calls go to the
// view's handlers), the object templates that instantiation copies, the instantiated objects, and the
// scene loads the room asks for. `PhotonManager` services it once per frame on the main thread.
class PhotonNetwork final : private RoomService::RoomListener
{
public:
    static void Install(std::unique_ptr<RoomService::RoomClient> _client);
    static void Uninstall();
    // Null until installed.
    static PhotonNetwork* Instance();
    static RoomService::RoomClient* Client();

    ~PhotonNetwork();
    PhotonNetwork(const PhotonNetwork&) = delete;
    PhotonNetwork& operator=(const PhotonNetwork&) = delete;

    RoomService::RoomClient& RoomClient() { return *client; }
    // Hosting and joining on the local network, through this client.
    LanPlay& Lan() { return lan; }

    // Why the last connection ended, in words for the player; empty while none has ended.
    std::string_view LastDisconnectReason() const { return lastDisconnectReason; }

    // The world whose scenes follow the room's scene loads; none until attached.
    void Attach(Runtime::World& _world);
    void Detach(const Runtime::World& _world);
    // Reads what arrived and delivers it, and the local network's beacons. Once per frame.
    void Service();

    // Network views, by view id. A second view with the same id replaces the first.
    void Register(PhotonView& _view);
    void Unregister(const PhotonView& _view);
    PhotonView* FindView(std::int32_t _viewId) const;

    // The object that instantiation under _name copies (the service names templates by text).
    void RegisterPrefab(const std::string& _name, Runtime::GameObject& _template);
    // Instantiates the template for the whole room: the copy here is made at once. Returns its view
    // id, 0 when refused.
    std::int32_t Instantiate(std::string_view _name, Runtime::Vector3 _position);

    // The master's synchronised load of a scene for the whole room. LevelLoadingEvent is raised first,
    // so that what must go before the load (removing the networked objects of the scene that ends)
    // reaches the server ahead of it. False when the client refused (not the master).
    bool LoadLevel(const std::string& _scene);
    Runtime::Event<CoreSystem::EventArgs> LevelLoadingEvent;

private:
    explicit PhotonNetwork(std::unique_ptr<RoomService::RoomClient> _client);

    void OnDisconnected(RoomService::DisconnectCause _cause) override;
    void OnInstantiated(const RoomService::Instantiated& _message) override;
    void OnViewsDestroyed(std::int32_t _owner) override;
    void OnRemoteCall(const RoomService::RemoteCallEvent& _call) override;
    void LoadRoomScene(const std::string& _scene);

    struct Instantiation
    {
        Runtime::Ref<Runtime::GameObject> object;
        std::int32_t owner = 0;
    };

    std::unique_ptr<RoomService::RoomClient> client;
    LanPlay lan; // after the client it points elsewhere, before it in destruction
    Runtime::World* world = nullptr;
    // Set when a room scene has loaded; the held room messages go out at the next Service.
    bool resumeMessageQueue = false;
    std::string_view lastDisconnectReason;
    Runtime::EventCallback<Runtime::SceneLoadedEventArgs> sceneLoaded;
    std::unordered_map<std::int32_t, Runtime::Ref<PhotonView>> views;
    std::unordered_map<std::string, Runtime::Ref<Runtime::GameObject>> prefabs;
    std::vector<Instantiation> instantiated;
};

} // namespace Quorvel::Core::Online::Multiplayer
