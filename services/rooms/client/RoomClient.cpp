/*
 * Runs the client side of a room session as a state machine driven by Service, which polls the
 * transport, dispatches complete messages to the Handle overloads, then looks for closure and
 * silence. Create, join and leave requests move the state when sent, and the server's answer moves
 * it on or back. A trip to another node reuses the machine through Reconnect, with redirectToken,
 * away, returningHome and redirectFailed telling which leg is under way. Messages that must wait
 * for a scene stay in held, in arrival order. Listeners may call back into the client, so the
 * state can change during a Notify.
 */
#include "services/rooms/client/RoomClient.h"

#include "services/rooms/protocol/ProtocolError.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tessik::Rooms
{

namespace
{

// Room notifications are only meaningful while in the room; those still in flight after a leave are dropped.
bool IsRoomMessage(std::uint8_t _type)
{
    // Relies on the room notifications being numbered without a gap in MessageType: a new one has
    // to fall between these two to be dropped outside a room.
    return _type >= static_cast<std::uint8_t>(MessageType::PlayerEntered) &&
           _type <= static_cast<std::uint8_t>(MessageType::RemoteCallEvent);
}

// Connection upkeep is handled on arrival, even while room messages wait for a scene to load.
bool IsControlMessage(std::uint8_t _type)
{
    return _type == static_cast<std::uint8_t>(MessageType::Welcome) ||
           _type == static_cast<std::uint8_t>(MessageType::Closing) ||
           _type == static_cast<std::uint8_t>(MessageType::Pong);
}

std::chrono::milliseconds PingInterval(std::chrono::milliseconds _timeout)
{
    // A quarter of the time-out, kept between 100 ms and 1 s: 2000 ms gives 500, 10000 ms gives
    // 1000 instead of 2500, and 200 ms gives 100 instead of 50.
    return std::clamp(_timeout / 4, std::chrono::milliseconds{100}, std::chrono::milliseconds{1000});
}

} // namespace

RoomClient::RoomClient(std::unique_ptr<Transport> _transport, Clock _clock)
    : transport(std::move(_transport)), clock(std::move(_clock))
{
}

RoomClient::~RoomClient()
{
    // Closes the transport directly and not through Lost, so destruction notifies no listener.
    transport->Close();
}

bool RoomClient::IsConnected() const
{
    // True from Authenticating on, so also before the welcome; it does not mean that a room
    // request would be accepted.
    return state != ClientState::Disconnected && state != ClientState::Connecting;
}

// ---- connection ----

std::unique_ptr<Transport> RoomClient::ReplaceTransport(std::unique_ptr<Transport> _transport)
{
    // Only a disconnected client may swap, because a transport in use was opened with this object
    // as its handler.
    if (state != ClientState::Disconnected)
    {
        throw std::logic_error("RoomClient::ReplaceTransport while connected");
    }
    std::swap(transport, _transport);
    away = false; // the new transport's first node is its home
    return _transport;
}

bool RoomClient::Connect()
{
    // Checked before connecting because TransportOpened ignores whether its Hello could be
    // encoded: a name above its cap would otherwise only show as a time-out.
    const bool settingsFit = !appId.empty() && appId.size() <= Limits::MaxNameLength &&
                             gameVersion.size() <= Limits::MaxNameLength &&
                             nickName.size() <= Limits::MaxNicknameLength;
    if (state != ClientState::Disconnected || !settingsFit)
    {
        return false;
    }
    state = ClientState::Connecting;
    closingCause = DisconnectCause::None;
    transportClosed = false;
    appliedTimeout = std::chrono::milliseconds{0};
    // Silence is measured from here, so the connection attempt gets a full time-out of its own.
    lastReceived = lastSent = lastPing = clock();
    transport->Open(*this);
    return true;
}

void RoomClient::Disconnect()
{
    Lost(DisconnectCause::DisconnectByClient);
}

void RoomClient::Service()
{
    transport->Poll();
    DeliverHeld();
    DeliverReceived();
    DeliverHeld(); // a listener may have resumed the queue while the batch was delivered
    // Closure is looked at after delivery, so messages that arrived ahead of it still count. A
    // connection lost on the way to another node is no disconnect for the game: the client goes
    // home and fails the join there.
    if (transportClosed && FollowingRedirect())
    {
        AbandonRedirect();
        return;
    }
    if (transportClosed)
    {
        // The cause the server announced in Closing wins over the transport's, which only knows
        // that the connection ended.
        Lost(closingCause != DisconnectCause::None ? closingCause : transportCause);
        return;
    }
    KeepAlive();
}

void RoomClient::KeepAlive()
{
    const auto now = clock();
    if (state == ClientState::Disconnected)
    {
        return;
    }
    // Until the server has said which time-out it applies, the one asked for.
    const auto timeout = appliedTimeout.count() > 0 ? appliedTimeout : disconnectTimeout;
    if (now - lastReceived > timeout && FollowingRedirect())
    {
        AbandonRedirect();
        return;
    }
    if (now - lastReceived > timeout)
    {
        Lost(state == ClientState::Connecting ? DisconnectCause::ExceptionOnConnect
                                              : DisconnectCause::ClientTimeout);
        return;
    }
    // A ping is due when we have sent nothing for a while (the server would time us out), and also
    // when we have heard nothing for a while: a client that only sends gets no answers otherwise, and
    // only an answer keeps our own time-out from firing.
    const auto interval = PingInterval(timeout);
    const bool quiet = now - lastSent >= interval;
    // The lastPing term allows one such ping per interval; without it an unanswered client would
    // ping on every Service call until the time-out.
    const bool unheard = now - lastReceived >= interval && now - lastPing >= interval;
    if (IsConnected() && (quiet || unheard))
    {
        const auto stamp =
            std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
        SendRequest(Ping{static_cast<std::uint64_t>(stamp)});
        lastPing = now;
    }
}

void RoomClient::Lost(DisconnectCause _cause)
{
    // Makes repeated calls harmless: OnDisconnected is sent once per lost connection.
    if (state == ClientState::Disconnected)
    {
        return;
    }
    // Read before the state is reset below. Everything is reset before the first Notify, so
    // listeners already see a disconnected client with no room. rejoinRoomName and rejoinToken are
    // kept on purpose: RejoinRoom needs them after the next Connect.
    const bool wasInRoom = state == ClientState::Joined || state == ClientState::Leaving;
    redirectToken = 0;
    returningHome = false;
    redirectFailed = false;
    transport->Close();
    transportClosed = false;
    received.Reset();
    held.Reset();
    // A connection lost during a scene load would otherwise leave the next connection's messages
    // held.
    messageQueueRunning = true;
    state = ClientState::Disconnected;
    LeaveRoomState();
    if (wasInRoom)
    {
        Notify([](RoomListener& _listener) { _listener.OnLeftRoom(); });
    }
    Notify([_cause](RoomListener& _listener) { _listener.OnDisconnected(_cause); });
}

void RoomClient::TransportOpened()
{
    state = ClientState::Authenticating;
    lastReceived = clock();
    // On a hop between nodes the game has already heard OnConnected and is not told again.
    if (redirectToken == 0 && !returningHome)
    {
        Notify([](RoomListener& _listener) { _listener.OnConnected(); });
    }
    // A listener may have disconnected during OnConnected; no Hello is sent then.
    if (state == ClientState::Authenticating)
    {
        SendRequest(Hello{Limits::ProtocolVersion, appId, gameVersion, nickName,
                          static_cast<std::uint32_t>(disconnectTimeout.count())});
    }
}

void RoomClient::TransportReceived(std::span<const std::uint8_t> _bytes)
{
    // Any bytes count as a sign of life, even part of a message. They are only buffered here;
    // Service decodes them after Poll.
    lastReceived = clock();
    received.Append(_bytes);
}

void RoomClient::TransportClosed(DisconnectCause _cause)
{
    // Only recorded: acting here would lose the messages still waiting in received.
    transportClosed = true;
    transportCause = _cause;
}

// ---- delivery ----

void RoomClient::IsMessageQueueRunning(bool _running)
{
    // Resuming outside a notification delivers the held messages before this call returns, so
    // listeners may run inside it.
    messageQueueRunning = _running;
    // From inside a notification the held messages go out once that delivery is over (in Service).
    if (_running && deliveryDepth == 0)
    {
        DeliverHeld();
    }
}

void RoomClient::DeliverReceived()
{
    try
    {
        std::span<const std::uint8_t> payload;
        // The state is checked before each message because handling the previous one may have
        // disconnected the client.
        while (state != ClientState::Disconnected && received.Next(payload))
        {
            const std::uint8_t type = payload[0];
            // Once one message is held, later ones must queue behind it even if the queue runs
            // again, or they would overtake it.
            if (!IsControlMessage(type) && (!messageQueueRunning || held.BufferedBytes() > 0))
            {
                const std::uint32_t length = static_cast<std::uint32_t>(payload.size());
                // Puts back the big-endian length that Next stripped, so held can cut the messages
                // apart again: a payload of 300 bytes gets the prefix 0, 0, 1, 44.
                const std::uint8_t prefix[4] = {
                    static_cast<std::uint8_t>(length >> 24), static_cast<std::uint8_t>(length >> 16),
                    static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
                held.Append(prefix);
                held.Append(payload);
                continue;
            }
            Dispatch(payload);
        }
    }
    catch (const ProtocolError&)
    {
        // A message that cannot be decoded, or that a handler refuses in the current state, ends
        // the connection.
        Lost(DisconnectCause::ProtocolViolation);
    }
}

void RoomClient::DeliverHeld()
{
    std::span<const std::uint8_t> payload;
    try
    {
        // The running flag is read again for each message: one of them may start a scene load, and
        // those behind it must then stay held.
        while (messageQueueRunning && state != ClientState::Disconnected && held.Next(payload))
        {
            Dispatch(payload);
        }
    }
    catch (const ProtocolError&)
    {
        Lost(DisconnectCause::ProtocolViolation);
    }
}

void RoomClient::Dispatch(std::span<const std::uint8_t> _payload)
{
    const std::uint8_t type = _payload[0];
    // Judged at dispatch and not at arrival, so messages held during a scene load are dropped too
    // if the player has asked to leave meanwhile.
    if (IsRoomMessage(type) && state != ClientState::Joined)
    {
        return;
    }
    if (type == static_cast<std::uint8_t>(MessageType::RemoteCallEvent))
    {
        // Decoded into the member call, which the next event overwrites: a listener that needs the
        // arguments after OnRemoteCall has to copy them.
        ByteReader reader(_payload.subspan(1));
        RemoteCallEvent::Fields(call, reader);
        reader.ExpectEnd();
        Handle(call);
        return;
    }
    const ServerMessage message = DecodeServerMessage(_payload);
    std::visit([this](const auto& _message) { Handle(_message); }, message);
}

void RoomClient::Handle(const Welcome& _message)
{
    if (state != ClientState::Authenticating)
    {
        throw ProtocolError("welcome outside authentication");
    }
    region = _message.region;
    appliedTimeout = std::chrono::milliseconds{_message.disconnectTimeoutMs};
    // Arrival on the room's node: the token is spent here, and Joining lets the answer be handled
    // like that of a direct join.
    if (redirectToken != 0)
    {
        state = ClientState::Joining;
        SendRequest(JoinWithToken{std::exchange(redirectToken, 0)});
        return;
    }
    returningHome = false;
    state = ClientState::ConnectedToMaster;
    // Home again after a failed redirect. The game still waits for its join to be answered, so it
    // hears that failure in place of OnConnectedToMaster.
    if (std::exchange(redirectFailed, false))
    {
        Handle(
            OperationFailed{joinOperation, ReturnCode::GameDoesNotExist, "the room's node does not answer"});
        return;
    }
    Notify([](RoomListener& _listener) { _listener.OnConnectedToMaster(); });
}

void RoomClient::Handle(const Closing& _message)
{
    // Only remembered; Service uses it once the transport reports the closure.
    closingCause = _message.cause;
}

void RoomClient::Handle(const OperationFailed& _message)
{
    // A refused token is the failure of the join that was redirected.
    const MessageType operation =
        _message.operation == MessageType::JoinWithToken ? joinOperation : _message.operation;
    const bool joinAttempt = operation == MessageType::CreateRoom || operation == MessageType::JoinRoom ||
                             operation == MessageType::JoinRandomRoom ||
                             operation == MessageType::JoinOrCreateRoom ||
                             operation == MessageType::RejoinRoom;
    // Set before the listeners are told, so they can try another room from the callback. Failures
    // of other requests leave the state alone.
    if (joinAttempt && state == ClientState::Joining)
    {
        state = ClientState::ConnectedToMaster;
    }
    switch (operation)
    {
    case MessageType::CreateRoom:
        Notify([&](RoomListener& _listener)
               { _listener.OnCreateRoomFailed(_message.code, _message.message); });
        break;
    case MessageType::JoinRandomRoom:
        Notify([&](RoomListener& _listener)
               { _listener.OnJoinRandomFailed(_message.code, _message.message); });
        break;
    case MessageType::JoinRoom:
    case MessageType::JoinOrCreateRoom:
    case MessageType::RejoinRoom:
        Notify([&](RoomListener& _listener) { _listener.OnJoinRoomFailed(_message.code, _message.message); });
        break;
    default:
        // Failures of requests other than joins, such as a scene load or a leave, arrive here with
        // their operation.
        Notify([&](RoomListener& _listener)
               { _listener.OnOperationFailed(_message.operation, _message.code, _message.message); });
        break;
    }
}

void RoomClient::Handle(const RoomJoined& _message)
{
    if (state != ClientState::Joining)
    {
        throw ProtocolError("room joined without a join request");
    }
    state = ClientState::Joined;
    room.name = _message.name;
    room.maxPlayers = _message.maxPlayers;
    room.isOpen = _message.isOpen;
    room.isVisible = _message.isVisible;
    room.masterClientId = _message.masterActor;
    room.scene = _message.scene;
    room.players.clear();
    // Must be set before the loop, as must masterClientId: Refresh compares each player with both.
    localPlayer.actorNumber = _message.localActor;
    localPlayer.nickName = nickName;
    localPlayer.isInactive = false;
    for (const PlayerInfo& info : _message.players)
    {
        Player& player = room.players.emplace_back();
        player.actorNumber = info.actor;
        player.nickName = info.nickname;
        player.isInactive = info.isInactive;
        Refresh(player);
    }
    Refresh(localPlayer);
    // The count comes from the server so that the view ids Instantiate works out here agree with
    // the server's.
    nextViewNumber = _message.nextViewNumber;
    rejoinRoomName = _message.name;
    rejoinToken = _message.rejoinToken;
    if (_message.created)
    {
        Notify([](RoomListener& _listener) { _listener.OnCreatedRoom(); });
    }
    Notify([](RoomListener& _listener) { _listener.OnJoinedRoom(); });
    // Checked again because a listener may have left the room during OnJoinedRoom. The load comes
    // last, so listeners know the room before the queue pauses.
    if (automaticallySyncScene && InRoom() && !room.scene.empty())
    {
        StartSceneLoad(room.scene);
    }
}

void RoomClient::Handle(const PlayerEntered& _message)
{
    auto it = std::find_if(room.players.begin(), room.players.end(),
                           [&](const Player& p) { return p.actorNumber == _message.player.actor; });
    // A player who left keeping its place is still listed, so its return updates that entry. A new
    // one is inserted by actor number: 3 entering a room of 1, 2 and 5 goes before 5. This relies
    // on the list being in that order already.
    if (it == room.players.end())
    {
        it = room.players.insert(std::upper_bound(room.players.begin(), room.players.end(),
                                                  _message.player.actor,
                                                  [](std::int32_t _actor, const Player& _player)
                                                  { return _actor < _player.actorNumber; }),
                                 Player{});
    }
    it->actorNumber = _message.player.actor;
    it->nickName = _message.player.nickname;
    it->isInactive = false;
    Refresh(*it);
    // A copy, because a listener that disconnects empties room.players while the notification is
    // still running.
    const Player entered = *it;
    Notify([&](RoomListener& _listener) { _listener.OnPlayerEnteredRoom(entered); });
}

void RoomClient::Handle(const PlayerLeft& _message)
{
    const auto it = std::find_if(room.players.begin(), room.players.end(),
                                 [&](const Player& p) { return p.actorNumber == _message.actor; });
    if (it == room.players.end())
    {
        return;
    }
    it->isInactive = _message.isInactive;
    // Copied after the flag is set and before the erase, so listeners can tell a player who may
    // return from one who is gone.
    const Player left = *it;
    if (!_message.isInactive)
    {
        room.players.erase(it);
    }
    Notify([&](RoomListener& _listener) { _listener.OnPlayerLeftRoom(left); });
}

void RoomClient::Handle(const MasterSwitched& _message)
{
    room.masterClientId = _message.actor;
    for (Player& player : room.players)
    {
        Refresh(player);
    }
    Refresh(localPlayer);
    // The new master may not be in the list; listeners then get a player with little more than its
    // number.
    const Player* found = room.FindPlayer(_message.actor);
    Player master;
    if (found != nullptr)
    {
        master = *found;
    }
    master.actorNumber = _message.actor;
    Notify([&](RoomListener& _listener) { _listener.OnMasterClientSwitched(master); });
}

void RoomClient::Handle(const RoomFlagsChanged& _message)
{
    room.isOpen = _message.isOpen;
    room.isVisible = _message.isVisible;
    Notify([](RoomListener& _listener) { _listener.OnRoomFlagsChanged(); });
}

void RoomClient::Handle(const SceneLoad& _message)
{
    // Kept even when scenes are not followed automatically, so the room's current scene stays
    // known.
    room.scene = _message.name;
    if (automaticallySyncScene)
    {
        StartSceneLoad(room.scene);
    }
}

void RoomClient::Handle(const Instantiated& _message)
{
    Notify([&](RoomListener& _listener) { _listener.OnInstantiated(_message); });
}

void RoomClient::Handle(const ViewsDestroyed& _message)
{
    Notify([&](RoomListener& _listener) { _listener.OnViewsDestroyed(_message.owner); });
}

void RoomClient::Handle(const RemoteCallEvent& _message)
{
    Notify([&](RoomListener& _listener) { _listener.OnRemoteCall(_message); });
}

void RoomClient::Handle(const LeftRoom&)
{
    if (state != ClientState::Leaving)
    {
        throw ProtocolError("left a room without a leave request");
    }
    LeaveRoomState();
    state = ClientState::ConnectedToMaster;
    Notify([](RoomListener& _listener) { _listener.OnLeftRoom(); });
    // A token of 0 means the room was left for good. After an inactive leave the token is kept and
    // the client stays on the room's node, where a rejoin can succeed. The state is checked
    // because OnLeftRoom may have started another join or disconnected.
    if (state == ClientState::ConnectedToMaster && away && rejoinToken == 0)
    {
        // Back to the first node; its welcome says "connected to master", as a leave does here.
        away = false;
        returningHome = true;
        transport->ReturnHome();
        Reconnect();
        return;
    }
    if (state == ClientState::ConnectedToMaster)
    {
        Notify([](RoomListener& _listener) { _listener.OnConnectedToMaster(); });
    }
}

void RoomClient::Handle(const Redirect& _message)
{
    // A zero token is refused because redirectToken uses 0 for "no redirect".
    if (state != ClientState::Joining || _message.token == 0)
    {
        throw ProtocolError("redirect without a join request");
    }
    // A transport that cannot go elsewhere, such as LocalTransport, fails the join but keeps its
    // connection, so the client is ready for another room.
    if (!transport->Retarget(_message.address))
    {
        const OperationFailed failed{joinOperation, ReturnCode::GameDoesNotExist,
                                     "the room is on a node this client cannot reach"};
        Handle(failed);
        return;
    }
    // The room lives on another node: go there and enter with the token. This connection ends
    // without a word to the game; its listeners hear of the join only.
    redirectToken = _message.token;
    away = true;
    Reconnect();
}

bool RoomClient::FollowingRedirect() const
{
    // away stays true for the whole stay on the other node, so the state tells the trip from the
    // stay: once Joined there, a lost connection is reported as a disconnect.
    return away && (state == ClientState::Connecting || state == ClientState::Authenticating ||
                    state == ClientState::Joining);
}

void RoomClient::AbandonRedirect()
{
    redirectToken = 0;
    // With away cleared, a home node that does not answer either ends in Lost and not in another
    // round of this.
    away = false;
    redirectFailed = true;
    returningHome = true;
    transport->ReturnHome();
    Reconnect();
}

void RoomClient::Reconnect()
{
    // Unlike Lost, this tells no listener and keeps the redirect flags its callers have just set.
    // Bytes left from the old connection are discarded, as they would corrupt the framing of the
    // new one.
    transport->Close();
    transportClosed = false;
    received.Reset();
    state = ClientState::Connecting;
    appliedTimeout = std::chrono::milliseconds{0};
    lastReceived = lastSent = lastPing = clock();
    transport->Open(*this);
}

void RoomClient::Handle(const Pong& _message)
{
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(clock().time_since_epoch());
    // The stamp is compared with this client's own clock, so the server's clock plays no part. A
    // stamp of 5,000,000 handled at 5,042,000 gives 42 ms, which includes the wait for Service to
    // run.
    roundTripTime = now - std::chrono::microseconds{_message.stamp};
}

void RoomClient::StartSceneLoad(const std::string& _scene)
{
    // Without a loader nothing would resume the queue, so it is not paused.
    if (!sceneLoader)
    {
        return;
    }
    // Paused before the loader runs, so a loader that finishes at once can resume the queue from
    // inside the call.
    messageQueueRunning = false;
    sceneLoader(_scene);
}

void RoomClient::LeaveRoomState()
{
    room = RoomInfo{};
    localPlayer.actorNumber = 0;
    localPlayer.isMasterClient = false;
    // Messages still held belong to the room just left and must not reach the next one.
    held.Reset();
}

void RoomClient::Refresh(Player& _player) const
{
    // Both flags are derived, so this has to run again whenever the local actor number or the
    // master changes.
    _player.isLocal = _player.actorNumber == localPlayer.actorNumber;
    _player.isMasterClient = _player.actorNumber == room.masterClientId;
}

// ---- operations ----

template <typename Message> bool RoomClient::SendRequest(const Message& _message)
{
    // The writer is shared by all requests and holds one frame at a time. A false result means
    // nothing was sent.
    writer.Clear();
    try
    {
        EncodeFrame(writer, _message);
    }
    catch (const ProtocolError&)
    {
        return false; // a name or an argument list above its cap: refused here, before the server sees it
    }
    transport->Send(writer.Bytes());
    // Every request counts as a sign of life to the server, so a busy client needs fewer pings.
    lastSent = clock();
    return true;
}

template <typename Request> bool RoomClient::RequestRoom(const Request& _request)
{
    // The state moves only after a successful send: a refused name leaves the client ready for
    // another try. joinOperation is kept so that a failure after a redirect is reported as this
    // request's.
    if (state != ClientState::ConnectedToMaster || !SendRequest(_request))
    {
        return false;
    }
    state = ClientState::Joining;
    joinOperation = Request::Type;
    return true;
}

bool RoomClient::CreateRoom(std::string_view _name, const RoomOptions& _options)
{
    // Rooms:: is needed because inside the class the plain name means this method, not the
    // message.
    return RequestRoom(Rooms::CreateRoom{_name, _options});
}

bool RoomClient::JoinRoom(std::string_view _name)
{
    return !_name.empty() && RequestRoom(Rooms::JoinRoom{_name});
}

bool RoomClient::JoinRandomRoom()
{
    return RequestRoom(Rooms::JoinRandomRoom{});
}

bool RoomClient::JoinOrCreateRoom(std::string_view _name, const RoomOptions& _options)
{
    return RequestRoom(Rooms::JoinOrCreateRoom{_name, _options});
}

bool RoomClient::RejoinRoom(std::string_view _name)
{
    // Works only for the room joined last, and not once LeaveRoom has given up the place and
    // cleared the token.
    return rejoinToken != 0 && _name == rejoinRoomName && RequestRoom(Rooms::RejoinRoom{_name, rejoinToken});
}

bool RoomClient::LeaveRoom(bool _becomeInactive)
{
    if (state != ClientState::Joined || !SendRequest(Rooms::LeaveRoom{_becomeInactive}))
    {
        return false;
    }
    if (!_becomeInactive)
    {
        // Handle(LeftRoom) reads this zero as leaving for good, and goes home if the room was on
        // another node.
        rejoinToken = 0;
    }
    state = ClientState::Leaving;
    return true;
}

bool RoomClient::SetRoomFlags(bool _isOpen, bool _isVisible)
{
    return IsMasterClient() && SendRequest(Rooms::SetRoomFlags{_isOpen, _isVisible});
}

bool RoomClient::LoadLevel(std::string_view _scene)
{
    // Changes nothing locally: room.scene and the loader follow when SceneLoad arrives.
    return IsMasterClient() && !_scene.empty() && SendRequest(LoadScene{_scene});
}

std::int32_t RoomClient::Instantiate(std::string_view _prefab, const Vector3& _position,
                                     const Quaternion& _rotation)
{
    // The send comes last, so a refused call uses up no view number. The cap keeps the players'
    // ids apart: were ViewsPerActor 1000, actor 3's number 7 would be 3007, while a number 1000
    // would give 4000, in actor 4's range. A result of 0 means no object was made.
    if (!InRoom() || _prefab.empty() || nextViewNumber >= Limits::ViewsPerActor ||
        !SendRequest(Rooms::Instantiate{_prefab, _position, _rotation}))
    {
        return 0;
    }
    // The server numbers this player's objects in the order it receives them, as we do here.
    const std::int32_t viewId = localPlayer.actorNumber * Limits::ViewsPerActor + nextViewNumber++;
    const Instantiated made{viewId, localPlayer.actorNumber, std::string(_prefab), _position, _rotation};
    // The caller's listeners get the object at once, without waiting for the server.
    Notify([&](RoomListener& _listener) { _listener.OnInstantiated(made); });
    return viewId;
}

bool RoomClient::DestroyAll()
{
    return IsMasterClient() && SendRequest(Rooms::DestroyAll{});
}

bool RoomClient::Rpc(std::int32_t _viewId, std::string_view _method, RpcTarget _target,
                     std::span<const Argument> _arguments)
{
    if (!InRoom() || _method.empty())
    {
        return false;
    }
    // The master calling the master needs no server: the call runs here and nothing is sent.
    const bool toMyself = _target == RpcTarget::MasterClient && IsMasterClient();
    if (!toMyself && !SendRequest(RemoteCall{_target, _viewId, _method, _arguments, {}}))
    {
        return false;
    }
    // Reached only if the send succeeded or was not needed, so a refused call does not run on the
    // sender alone.
    if (toMyself || RunsAtOnceOnSender(_target))
    {
        RemoteCallEvent local{localPlayer.actorNumber, _viewId, std::string(_method),
                              std::vector<Argument>(_arguments.begin(), _arguments.end())};
        Notify([&](RoomListener& _listener) { _listener.OnRemoteCall(local); });
    }
    return true;
}

// ---- listeners ----

void RoomClient::AddListener(RoomListener& _listener)
{
    if (std::find(listeners.begin(), listeners.end(), &_listener) == listeners.end())
    {
        listeners.push_back(&_listener);
    }
}

void RoomClient::RemoveListener(RoomListener& _listener)
{
    // Also takes effect in the middle of a delivery, since Notify looks each listener up again.
    std::erase(listeners, &_listener);
}

template <typename NotifyOne> void RoomClient::Notify(NotifyOne&& _notify)
{
    // Iterate a snapshot so listeners may add or remove listeners; nested deliveries take their own.
    std::vector<RoomListener*> nested;
    // The outermost delivery reuses one member buffer; a nested one needs its own, or it would
    // overwrite the list being walked.
    std::vector<RoomListener*>& snapshot = deliveryDepth == 0 ? delivering : nested;
    snapshot = listeners;
    ++deliveryDepth;
    for (RoomListener* listener : snapshot)
    {
        // A listener removed by an earlier one may already be destroyed, so it is looked up before
        // the call. One added during this delivery hears only later ones.
        if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end())
        {
            _notify(*listener);
        }
    }
    --deliveryDepth;
    snapshot.clear();
}

} // namespace Tessik::Rooms
