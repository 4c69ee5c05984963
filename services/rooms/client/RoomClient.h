#pragma once

#include "services/rooms/client/ClientState.h"
#include "services/rooms/client/RoomInfo.h"
#include "services/rooms/client/RoomListener.h"
#include "services/rooms/client/Transport.h"
#include "services/rooms/protocol/ByteWriter.h"
#include "services/rooms/protocol/ClientMessages.h"
#include "services/rooms/protocol/FrameDecoder.h"
#include "services/rooms/protocol/Limits.h"

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tessik::Rooms
{

// The game's side of the room service. Serviced once per frame on the main thread, which is where
// every notification is delivered; it owns no thread. Operations return false when the client is
// not in a state to make them (as when joining while not connected) and send nothing then.
class RoomClient final : private TransportHandler
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using SceneLoader = std::function<void(const std::string& _scene)>;

    explicit RoomClient(std::unique_ptr<Transport> _transport, Clock _clock = std::chrono::steady_clock::now);
    ~RoomClient();
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    // Connection settings, sent when the connection opens (so setting them just after Connect works).
    const std::string& AppId() const { return appId; }
    void AppId(std::string _appId) { appId = std::move(_appId); }
    const std::string& GameVersion() const { return gameVersion; }
    void GameVersion(std::string _gameVersion) { gameVersion = std::move(_gameVersion); }
    const std::string& NickName() const { return nickName; }
    void NickName(std::string _nickName) { nickName = std::move(_nickName); }
    std::chrono::milliseconds DisconnectTimeout() const { return disconnectTimeout; }
    void DisconnectTimeout(std::chrono::milliseconds _timeout) { disconnectTimeout = _timeout; }

    // Connection.
    // Connects through _transport from now on (another service); only while disconnected, else it
    // throws std::logic_error. Returns the transport used until now.
    std::unique_ptr<Transport> ReplaceTransport(std::unique_ptr<Transport> _transport);
    bool Connect();
    void Disconnect();
    // Reads what arrived, delivers notifications, keeps the connection alive. Once per frame.
    void Service();

    ClientState State() const { return state; }
    bool IsConnected() const;
    bool IsConnectedAndReady() const
    {
        return state == ClientState::ConnectedToMaster || state == ClientState::Joined;
    }
    bool InRoom() const { return state == ClientState::Joined; }
    const std::string& Region() const { return region; }
    std::chrono::microseconds RoundTripTime() const { return roundTripTime; }

    // The room and the local player.
    const RoomInfo* CurrentRoom() const { return InRoom() ? &room : nullptr; }
    const Player& LocalPlayer() const { return localPlayer; }
    bool IsMasterClient() const { return InRoom() && room.masterClientId == localPlayer.actorNumber; }

    // Scene synchronisation: with it on, a scene the master loads for the room (and the room's scene
    // on joining) is handed to the loader, and delivery of room notifications pauses until the game
    // sets IsMessageQueueRunning(true) once the scene has loaded, so nothing reaches the old scene.
    bool AutomaticallySyncScene() const { return automaticallySyncScene; }
    void AutomaticallySyncScene(bool _sync) { automaticallySyncScene = _sync; }
    void SetSceneLoader(SceneLoader _loader) { sceneLoader = std::move(_loader); }
    bool IsMessageQueueRunning() const { return messageQueueRunning; }
    void IsMessageQueueRunning(bool _running);

    // Rooms.
    bool CreateRoom(std::string_view _name, const RoomOptions& _options);
    bool JoinRoom(std::string_view _name);
    bool JoinRandomRoom();
    bool JoinOrCreateRoom(std::string_view _name, const RoomOptions& _options);
    // Takes back the place this client kept in that room (it remembers the room's secret).
    bool RejoinRoom(std::string_view _name);
    bool LeaveRoom(bool _becomeInactive = false);
    bool SetRoomFlags(bool _isOpen, bool _isVisible); // master client only
    bool LoadLevel(std::string_view _scene);          // master client only: loads it on every client

    // Networked objects and calls.
    // Returns the new view id (actor * 1000 + n), or 0 when refused; OnInstantiated runs at once here.
    std::int32_t Instantiate(std::string_view _prefab, const Vector3& _position,
                             const Quaternion& _rotation = {});
    bool DestroyAll(); // master client only
    bool Rpc(std::int32_t _viewId, std::string_view _method, RpcTarget _target,
             std::span<const Argument> _arguments = {});

    // Listeners are called in the order added; one removed during a delivery is not called again.
    void AddListener(RoomListener& _listener);
    void RemoveListener(RoomListener& _listener);

private:
    void TransportOpened() override;
    void TransportReceived(std::span<const std::uint8_t> _bytes) override;
    void TransportClosed(DisconnectCause _cause) override;

    void DeliverReceived();
    void DeliverHeld();
    void Dispatch(std::span<const std::uint8_t> _payload);
    void Handle(const ServerMessage& _message);
    void Handle(const Welcome& _message);
    void Handle(const Closing& _message);
    void Handle(const OperationFailed& _message);
    void Handle(const RoomJoined& _message);
    void Handle(const PlayerEntered& _message);
    void Handle(const PlayerLeft& _message);
    void Handle(const MasterSwitched& _message);
    void Handle(const RoomFlagsChanged& _message);
    void Handle(const SceneLoad& _message);
    void Handle(const Instantiated& _message);
    void Handle(const ViewsDestroyed& _message);
    void Handle(const RemoteCallEvent& _message);
    void Handle(const LeftRoom& _message);
    void Handle(const Pong& _message);
    void Handle(const Redirect& _message);

    void KeepAlive();
    void StartSceneLoad(const std::string& _scene);
    void Lost(DisconnectCause _cause);
    // Closes this connection and opens one to the transport's present target, unseen by the game.
    void Reconnect();
    // Entering a room on another node, not in it yet.
    bool FollowingRedirect() const;
    // That node did not answer: back to the first one, where the join is told as failed.
    void AbandonRedirect();
    void LeaveRoomState();
    void Refresh(Player& _player) const;
    template <typename Message> bool SendRequest(const Message& _message);
    // Sends a create or join request from the lobby; the client is then joining.
    template <typename Request> bool RequestRoom(const Request& _request);
    template <typename Notify> void Notify(Notify&& _notify);

    std::unique_ptr<Transport> transport;
    Clock clock;
    std::string appId;
    std::string gameVersion;
    std::string nickName;
    std::chrono::milliseconds disconnectTimeout = Limits::DefaultDisconnectTimeout;
    std::chrono::milliseconds appliedTimeout{0}; // as the server clamped it; 0 before its welcome

    ClientState state = ClientState::Disconnected;
    std::string region;
    std::chrono::steady_clock::time_point lastReceived{};
    std::chrono::steady_clock::time_point lastSent{};
    std::chrono::steady_clock::time_point lastPing{};
    std::chrono::microseconds roundTripTime{0};
    DisconnectCause closingCause = DisconnectCause::None;
    bool transportClosed = false;
    DisconnectCause transportCause = DisconnectCause::None;

    RoomInfo room;
    Player localPlayer;
    std::uint16_t nextViewNumber = 1;
    std::string rejoinRoomName;
    std::uint64_t rejoinToken = 0;
    // The create or join under way, and while a redirect is followed the token the other node
    // expects (the game sees one join, not the reconnection).
    MessageType joinOperation = MessageType::JoinRoom;
    std::uint64_t redirectToken = 0;
    // On another node since a redirect. Leaving the room for good goes back to the first node, so
    // that matchmaking stays spread as the clients were; a lost connection stays, to rejoin there.
    bool away = false;
    bool returningHome = false;
    bool redirectFailed = false; // told once the first node has welcomed the client back

    bool automaticallySyncScene = false;
    SceneLoader sceneLoader;
    bool messageQueueRunning = true;

    FrameDecoder received;
    FrameDecoder held; // room messages waiting while the message queue is paused
    ByteWriter writer;
    RemoteCallEvent call; // reused for every call delivered
    Instantiated localInstantiation;
    std::vector<RoomListener*> listeners;
    std::vector<RoomListener*> delivering;
    int deliveryDepth = 0;
};

} // namespace Tessik::Rooms
