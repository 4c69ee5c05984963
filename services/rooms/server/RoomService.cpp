/*
 * Runs the room protocol: Receive decodes a frame and passes it to the Handle overload for its
 * type, which changes the Peer and Room state and answers through the link. Lobbies own the rooms,
 * while peers and the random-join index hold plain pointers to them, so both must let go before a
 * room is erased. With a directory, creating and joining take two steps: Ask parks the request in
 * the peer's `entering` and Answered completes it. TryRelay is a shorter path for unbuffered
 * calls, and Tick ends whatever has timed out.
 */
#include "services/rooms/server/RoomService.h"

#include "services/rooms/protocol/Limits.h"
#include "services/rooms/protocol/ProtocolError.h"
#include "services/rooms/protocol/ServerMessages.h"

#include <algorithm>
#include <sys/random.h>

namespace Tessik::Rooms
{

namespace
{

// How recently this node must have created a room in a lobby for its random joins there to stay on
// it: long enough to span a busy node's gaps between rooms, short next to a player's patience.
constexpr std::chrono::milliseconds LocalMatchWindow{100};

// A time of 0 stays 0, which Exit reads as a room that keeps no inactive places and IsAbandoned as
// one that goes as soon as it has no actors.
std::chrono::milliseconds ClampTtl(std::uint32_t _milliseconds)
{
    return std::min(std::chrono::milliseconds{_milliseconds}, Limits::MaxTimeToLive);
}

// Both the directory request and the room itself get their size from here, so the two agree on
// what an unset 0 means.
std::uint8_t MaxPlayers(const RoomOptions& _options)
{
    return _options.maxPlayers == 0 ? Limits::MaxPlayersPerRoom : _options.maxPlayers;
}

// The texts of what the directory refuses, as the single node words them.
std::string_view Describe(ReturnCode _code)
{
    switch (_code)
    {
    case ReturnCode::GameDoesNotExist:
        return "game does not exist";
    case ReturnCode::GameFull:
        return "game full";
    case ReturnCode::GameClosed:
        return "game closed";
    case ReturnCode::NoRandomMatchFound:
        return "no match found";
    case ReturnCode::GameIdAlreadyExists:
        return "game id already exists";
    case ReturnCode::JoinTokenNotFound:
        return "no such join token (used already, expired, or given to another player)";
    case ReturnCode::DirectoryUnavailable:
        return "the room directory cannot be reached; try again";
    default:
        return ToString(_code);
    }
}

} // namespace

// A null directory means this process is the only node: names are then looked up and claimed in
// its own lobbies alone.
RoomService::RoomService(ServerConfig _config, PeerLink& _link, DirectoryLink* _directory)
    : config(std::move(_config)), link(_link), directory(_directory), roomBudget(config.rooms),
      inactivePlaceBudget(config.inactivePlaces), cacheBudget(config.cachedBytes),
      nameGenerator(std::random_device{}())
{
}

// The returned span points into `scratch` and is good only until the next Encode, or the next
// StampCall that writes there. Send or copy a frame before encoding another; Fail encodes too.
template <typename Message> std::span<const std::uint8_t> RoomService::Encode(const Message& _message)
{
    scratch.Clear();
    EncodeFrame(scratch, _message);
    return scratch.Bytes();
}

void RoomService::Connect(PeerId _peer, std::string _address, TimePoint _now)
{
    peers.insert_or_assign(_peer, Peer(_peer, std::move(_address), _now,
                                       RateLimiter(config.messagesPerSecond, config.messageBurst, _now)));
    // nextPeerExpiry is the earliest moment any peer might expire. Lowering it here makes Tick
    // look at this connection even if it never sends a byte.
    nextPeerExpiry = std::min(nextPeerExpiry, _now + Limits::DefaultDisconnectTimeout);
}

// Frames from a peer that is already gone are ignored. Every other frame counts as a sign of life,
// and costs a token of the rate limit before it is decoded.
void RoomService::Receive(PeerId _peer, std::span<const std::uint8_t> _payload, TimePoint _now)
{
    const auto it = peers.find(_peer);
    if (it == peers.end())
    {
        return;
    }
    Peer& peer = it->second;
    peer.lastHeard = _now;
    if (!peer.limiter.Allow(_now))
    {
        // Drop erases the Peer, so `peer` dangles from here on and the method has to return.
        Drop(_peer, DisconnectCause::RateLimited, "too many messages", _now);
        return;
    }
    try
    {
        const ClientMessage message = DecodeClientMessage(_payload);
        // The handlers for all other messages rely on the lobby, nickname and time-out that Hello
        // fills in.
        if (!peer.welcomed && !std::holds_alternative<Hello>(message))
        {
            throw ProtocolError("the first message must be Hello");
        }
        std::visit([&](const auto& _message) { Handle(peer, _message, _now); }, message);
    }
    catch (const ProtocolError& error)
    {
        // Handlers may throw ProtocolError as well, as Hello does when repeated. Drop looks the
        // peer up by its id again, so it needs no reference that is still good.
        Drop(_peer, DisconnectCause::ProtocolViolation, error.what(), _now);
    }
}

// Returns false, with nothing sent and no token used, for whatever it does not relay itself. The
// same frame can then go through Receive, which reports the error or does the buffering.
bool RoomService::TryRelay(PeerId _peer, std::span<const std::uint8_t> _payload, TimePoint _now)
{
    if (_payload.empty() || static_cast<MessageType>(_payload[0]) != MessageType::RemoteCall)
    {
        return false;
    }
    const auto it = peers.find(_peer);
    if (it == peers.end() || it->second.room == nullptr)
    {
        return false;
    }
    Peer& peer = it->second;
    Room& room = *peer.room;
    RemoteCall call;
    try
    {
        call = std::get<RemoteCall>(DecodeClientMessage(_payload));
    }
    catch (const ProtocolError&)
    {
        return false;
    }
    // Buffering takes from the server-wide cache budget: Receive does that, alone.
    if (call.method.empty() || IsBuffered(call.target))
    {
        return false;
    }
    // Held until the frame has been passed to the link for each receiver, so two calls relayed at
    // once in this room reach all its members in the same order.
    const std::lock_guard roomLock(room.relayMutex);
    // The view is tested before the limiter: a frame turned away for an unknown view has used no
    // token yet, so Receive charges it once and not twice. A refusal by Allow takes no token
    // either.
    if (!room.HasView(call.viewId) || !peer.limiter.Allow(_now))
    {
        return false;
    }
    peer.lastHeard = _now;
    thread_local ByteWriter writer; // one per thread: relays run at once
    DeliverCall(peer, room, call.target, StampCall(peer, call, writer));
    return true;
}

void RoomService::Disconnect(PeerId _peer, TimePoint _now)
{
    RemovePeer(_peer, _now);
}

// Tells the client why, closes the connection and removes the peer, in that order, because Close
// lets out only what was sent before it. Any Peer reference for this id is dead afterwards, so
// callers must return without touching it.
void RoomService::Drop(PeerId _peer, DisconnectCause _cause, std::string_view _message, TimePoint _now)
{
    if (!peers.contains(_peer))
    {
        return;
    }
    link.Send(_peer, Encode(Closing{_cause, std::string(_message)}));
    link.Close(_peer);
    RemovePeer(_peer, _now);
}

void RoomService::RemovePeer(PeerId _peer, TimePoint _now)
{
    const auto it = peers.find(_peer);
    if (it == peers.end())
    {
        return;
    }
    if (it->second.room != nullptr)
    {
        // A lost connection is not a decision to leave: keep the place if the room keeps places.
        Exit(it->second, true, _now);
    }
    // A request still waiting for the directory goes with the peer, and its creation charge
    // returns to roomBudget. Answered finds no peer later and undoes what the directory granted.
    peers.erase(it);
}

void RoomService::Tick(TimePoint _now)
{
    // Each sweep walks every peer or every room: run it only once something can have expired, so
    // a busy server's tick costs nothing between deadlines.
    if (_now > nextPeerExpiry)
    {
        ExpirePeers(_now);
    }
    if (_now >= nextRoomExpiry)
    {
        ExpireRooms(_now);
    }
}

// Gives the room's sequence number, or 0 for a peer that is unknown or in no room.
std::uint64_t RoomService::RoomOf(PeerId _peer) const
{
    const auto it = peers.find(_peer);
    return it == peers.end() || it->second.room == nullptr ? 0 : it->second.room->sequence;
}

// The stored deadline may be too early but not too late, because hearing from a peer does not move
// it. With a time-out of 10 s, a peer heard at 0 s and again at 8 s is still swept just after 10
// s; it is kept, and the next deadline becomes 18 s.
void RoomService::ExpirePeers(TimePoint _now)
{
    expiredPeers.clear();
    nextPeerExpiry = TimePoint::max();
    for (const auto& [id, peer] : peers)
    {
        const TimePoint expiry = peer.lastHeard + peer.timeout;
        if (_now > expiry)
        {
            expiredPeers.push_back(id);
        }
        else
        {
            nextPeerExpiry = std::min(nextPeerExpiry, expiry);
        }
    }
    // Dropping erases from `peers`, which would break the loop above, so the ids are collected
    // first.
    for (PeerId id : expiredPeers)
    {
        Drop(id, DisconnectCause::ServerTimeout, "nothing heard within the disconnect time-out", _now);
    }
}

void RoomService::ExpireRooms(TimePoint _now)
{
    // Starts from the far end and is lowered by each place and room that survives the sweep.
    nextRoomExpiry = TimePoint::max();
    for (auto lobby = lobbies.begin(); lobby != lobbies.end();)
    {
        auto& rooms = lobby->second.rooms;
        for (auto entry = rooms.begin(); entry != rooms.end();)
        {
            Room& room = *entry->second;
            // The index moves on only when the place stays: after a removal the next actor has
            // slid into position i.
            for (std::size_t i = 0; i < room.actors.size();)
            {
                const Room::Actor& actor = room.actors[i];
                if (actor.peer == 0)
                {
                    const TimePoint expiry = actor.inactiveSince + room.playerTtl;
                    if (_now >= expiry)
                    {
                        // Copied because RemoveActor destroys the actor it is read from. The same
                        // removal returns the place's charge to inactivePlaceBudget.
                        const std::int32_t number = actor.number;
                        room.RemoveActor(number);
                        UpdateRandomJoinIndex(room);
                        Publish(room, DirectoryRequest::Kind::ReleaseSeat);
                        ForgetActor(room, number);
                        // The others heard of this player once before, as inactive, when the
                        // connection went; this second message says the place itself is gone.
                        Broadcast(room, Encode(PlayerLeft{number, false}));
                        continue;
                    }
                    nextRoomExpiry = std::min(nextRoomExpiry, expiry);
                }
                ++i;
            }
            if (room.emptySince)
            {
                // A room whose own time is up but which still keeps inactive places goes with the
                // last of them, whose expiry is already counted.
                const TimePoint expiry = *room.emptySince + room.emptyRoomTtl;
                // Take a room empty since 0 s with an emptyRoomTtl of 5 s and a playerTtl of 20 s.
                // At 5 s it still has an inactive actor and stays. At 20 s the loop above removes
                // that actor, and the room goes in the same sweep.
                if (room.actors.empty() && _now >= expiry)
                {
                    // Publish reads the room and the index points to it, so both come before the
                    // erase that destroys it.
                    Publish(room, DirectoryRequest::Kind::RemoveRoom);
                    lobby->second.joinableAtRandom.erase(room.sequence);
                    entry = rooms.erase(entry);
                    continue;
                }
                // A deadline already past is left out. Counting it would make Tick sweep all rooms
                // on every call while such a room waits for its inactive players.
                if (_now < expiry)
                {
                    nextRoomExpiry = std::min(nextRoomExpiry, expiry);
                }
            }
            ++entry;
        }
        lobby = rooms.empty() ? lobbies.erase(lobby) : std::next(lobby);
    }
}

void RoomService::Handle(Peer& _peer, const Hello& _hello, TimePoint _now)
{
    if (_peer.welcomed)
    {
        throw ProtocolError("Hello sent twice");
    }
    if (_hello.protocolVersion != Limits::ProtocolVersion)
    {
        Drop(_peer.id, DisconnectCause::ProtocolVersionMismatch,
             "this server speaks protocol version " + std::to_string(Limits::ProtocolVersion) + ", not " +
                 std::to_string(_hello.protocolVersion) + ": update the game",
             _now);
        return;
    }
    // An empty list admits every application id except the empty one, which is refused below in
    // either case.
    const bool allowed = config.allowedAppIds.empty() ||
                         std::find(config.allowedAppIds.begin(), config.allowedAppIds.end(), _hello.appId) !=
                             config.allowedAppIds.end();
    if (_hello.appId.empty() || !allowed)
    {
        Drop(_peer.id, DisconnectCause::InvalidAuthentication, "unknown application id", _now);
        return;
    }
    _peer.welcomed = true;
    // The lobby key joins application and version, so players of different versions do not meet.
    // The zero byte keeps id "ab" with version "c" apart from id "a" with version "bc".
    _peer.lobby.assign(_hello.appId).append(1, '\0').append(_hello.gameVersion);
    _peer.nickname = _hello.nickname;
    _peer.timeout = std::clamp(std::chrono::milliseconds{_hello.disconnectTimeoutMs},
                               Limits::MinDisconnectTimeout, Limits::MaxDisconnectTimeout);
    // The time-out agreed here may be shorter than the one Connect counted with, so the deadline
    // may have to come forward.
    nextPeerExpiry = std::min(nextPeerExpiry, _peer.lastHeard + _peer.timeout);
    // Sends back the time-out after clamping, which may differ from what the client asked for.
    link.Send(_peer.id, Encode(Welcome{Limits::ProtocolVersion, config.region,
                                       static_cast<std::uint32_t>(_peer.timeout.count())}));
}

void RoomService::Handle(Peer& _peer, const CreateRoom& _request, TimePoint)
{
    if (CanEnterRoom(_peer, CreateRoom::Type))
    {
        Create(_peer, CreateRoom::Type, _request.name, _request.options);
    }
}

void RoomService::Handle(Peer& _peer, const JoinRoom& _request, TimePoint)
{
    if (!CanEnterRoom(_peer, JoinRoom::Type))
    {
        return;
    }
    // The directory is asked even when the room is on this node, because it counts the seats as
    // well. Such a join comes back to Answered as JoinHere.
    if (directory != nullptr)
    {
        Ask(_peer, DirectoryRequest::Kind::Join, _request.name, Entering{JoinRoom::Type});
        return;
    }
    auto& rooms = lobbies[_peer.lobby].rooms;
    const auto it = rooms.find(_request.name);
    if (it == rooms.end())
    {
        Fail(_peer, JoinRoom::Type, ReturnCode::GameDoesNotExist, "game does not exist");
        return;
    }
    Join(_peer, JoinRoom::Type, *it->second);
}

void RoomService::Handle(Peer& _peer, const JoinRandomRoom&, TimePoint _now)
{
    if (!CanEnterRoom(_peer, JoinRandomRoom::Type))
    {
        return;
    }
    if (directory != nullptr)
    {
        // While this node creates rooms in the lobby, its own players fill them: no redirect.
        const bool busy = _now - lobbies[_peer.lobby].lastCreation < LocalMatchWindow;
        // A room created here 60 ms ago keeps the search on this node; after 150 ms the directory
        // may answer with a room on another one.
        Ask(_peer, DirectoryRequest::Kind::JoinRandom, {}, Entering{JoinRandomRoom::Type}, busy);
        return;
    }
    const auto& joinable = lobbies[_peer.lobby].joinableAtRandom;
    if (joinable.empty())
    {
        Fail(_peer, JoinRandomRoom::Type, ReturnCode::NoRandomMatchFound, "no match found");
        return;
    }
    // The index is keyed by sequence, so this is the oldest joinable room, and older rooms fill up
    // before newer ones.
    Join(_peer, JoinRandomRoom::Type, *joinable.begin()->second);
}

void RoomService::Handle(Peer& _peer, const JoinOrCreateRoom& _request, TimePoint)
{
    if (!CanEnterRoom(_peer, JoinOrCreateRoom::Type))
    {
        return;
    }
    // An empty name cannot match a room. It takes the path below to Create, which picks a name and
    // asks the directory itself.
    if (directory != nullptr && !_request.name.empty())
    {
        // Charged before it is known whether a room will be made, so that a Created answer can
        // always be carried out. If the player joins an existing room instead, the charge is given
        // back when Answered ends. An empty result means the client has been told of the failure.
        auto creation = TakeCreation(_peer, JoinOrCreateRoom::Type, _request.options);
        if (creation)
        {
            Ask(_peer, DirectoryRequest::Kind::JoinOrCreate, _request.name,
                Entering{JoinOrCreateRoom::Type, _request.options, std::move(creation)});
        }
        return;
    }
    auto& rooms = lobbies[_peer.lobby].rooms;
    const auto it = _request.name.empty() ? rooms.end() : rooms.find(_request.name);
    if (it != rooms.end())
    {
        Join(_peer, JoinOrCreateRoom::Type, *it->second);
    }
    else
    {
        Create(_peer, JoinOrCreateRoom::Type, _request.name, _request.options);
    }
}

// Puts a player back into the place its token names, on this node only; the directory is not
// asked. The number of places does not change, as inactive ones count as seats, so neither the
// random-join index nor the directory needs an update.
void RoomService::Handle(Peer& _peer, const RejoinRoom& _request, TimePoint _now)
{
    if (!CanEnterRoom(_peer, RejoinRoom::Type))
    {
        return;
    }
    auto& rooms = lobbies[_peer.lobby].rooms;
    const auto it = rooms.find(_request.name);
    if (it == rooms.end())
    {
        Fail(_peer, RejoinRoom::Type, ReturnCode::GameDoesNotExist, "game does not exist");
        return;
    }
    Room& room = *it->second;
    // A token of 0 means the client has none, and is refused without a search.
    Room::Actor* actor = _request.rejoinToken == 0 ? nullptr : room.FindByToken(_request.rejoinToken);
    if (actor == nullptr)
    {
        Fail(_peer, RejoinRoom::Type, ReturnCode::RejoinNotFound, "no place to rejoin in this game");
        return;
    }
    const bool wasActive = actor->peer != 0;
    // The place is no longer inactive, so it stops counting against the share of the connection
    // that left it. For a place still active this does nothing.
    actor->inactivePlace.Release();
    if (wasActive)
    {
        // The old connection is half-open (the device moved networks): the token proves it is the same
        // player, so the new connection takes the place and the old one goes without leaving.
        const auto old = peers.find(actor->peer);
        if (old != peers.end())
        {
            // Without this, RemovePeer would call Exit for the old connection, which would
            // announce a departure and could remove the very actor being taken over.
            old->second.room = nullptr;
            Drop(old->first, DisconnectCause::ReplacedByRejoin, "the place was rejoined elsewhere", _now);
        }
    }
    actor->peer = _peer.id;
    actor->nickname = _peer.nickname;
    room.emptySince.reset();
    // No master means that nobody was active. It is set before Enter, because the RoomJoined
    // message built there carries the master's number.
    const bool hadMaster = room.masterActor != 0;
    if (!hadMaster)
    {
        room.masterActor = actor->number;
    }
    Enter(_peer, room, *actor, false);
    // If the old connection was still active, the others were never told that the player had gone,
    // so they are not told of a return.
    if (!wasActive)
    {
        Broadcast(room, Encode(PlayerEntered{PlayerInfo{actor->number, actor->nickname, false}}), _peer.id);
    }
    if (!hadMaster)
    {
        Broadcast(room, Encode(MasterSwitched{room.masterActor}), _peer.id);
    }
}

void RoomService::Handle(Peer& _peer, const LeaveRoom& _request, TimePoint _now)
{
    if (RequireRoom(_peer, LeaveRoom::Type) == nullptr)
    {
        return;
    }
    // Exit may destroy the room, but it leaves the Peer in place, so the confirmation can still be
    // sent to it.
    Exit(_peer, _request.becomeInactive, _now);
    link.Send(_peer.id, Encode(LeftRoom{}));
}

void RoomService::Handle(Peer& _peer, const SetRoomFlags& _request, TimePoint)
{
    Room* room = RequireMaster(_peer, SetRoomFlags::Type);
    if (room == nullptr)
    {
        return;
    }
    room->isOpen = _request.isOpen;
    room->isVisible = _request.isVisible;
    // Closing or hiding a room must take it out of random joins at once, and reopening it must put
    // it back.
    UpdateRandomJoinIndex(*room);
    Publish(*room, DirectoryRequest::Kind::SetFlags);
    Broadcast(*room, Encode(RoomFlagsChanged{room->isOpen, room->isVisible}));
}

void RoomService::Handle(Peer& _peer, const LoadScene& _request, TimePoint)
{
    Room* room = RequireMaster(_peer, LoadScene::Type);
    if (room == nullptr)
    {
        return;
    }
    if (_request.name.empty())
    {
        Fail(_peer, LoadScene::Type, ReturnCode::InvalidArgument, "scene name is empty");
        return;
    }
    // Kept in the room as well, because Enter tells it to players who join later.
    room->scene = _request.name;
    Broadcast(*room, Encode(SceneLoad{room->scene}));
}

void RoomService::Handle(Peer& _peer, const Instantiate& _request, TimePoint)
{
    Room* room = RequireRoom(_peer, Instantiate::Type);
    if (room == nullptr)
    {
        return;
    }
    if (_request.prefab.empty())
    {
        Fail(_peer, Instantiate::Type, ReturnCode::InvalidArgument, "prefab name is empty");
        return;
    }
    Room::Actor& actor = *room->FindActor(_peer.actor);
    // The counter starts at 1 and must stay below ViewsPerActor, or the id would run into the next
    // actor's range. Were ViewsPerActor 1000, actor 2 could use 2001 to 2999.
    if (actor.nextViewNumber >= Limits::ViewsPerActor)
    {
        Fail(_peer, Instantiate::Type, ReturnCode::LimitReached, "no view ids left for this player");
        return;
    }
    // The owner is the sender, always: a client can only ever create objects in its own name. The
    // number is used up even if the object is refused below, as the client numbered it already.
    const std::int32_t viewId = actor.number * Limits::ViewsPerActor + actor.nextViewNumber++;
    // This frame lives in `scratch` until the Broadcast below, so nothing in between may encode
    // another message, except the refusal, which returns.
    const auto frame = Encode(Instantiated{viewId, actor.number, std::string(_request.prefab),
                                           _request.position, _request.rotation});
    // Charged by the frame's encoded size. The charge moves into the cached frame and comes back
    // when that is dropped, which can be long after the sender's connection has closed.
    auto charge = cacheBudget.Take(_peer.holder, frame.size());
    if (!charge)
    {
        Fail(_peer, Instantiate::Type, ReturnCode::LimitReached,
             "the server keeps no more objects from this client");
        return;
    }
    room->AddInstantiation(actor.number, viewId, frame, std::move(charge));
    // The sender made its copy when it asked, under the same id; only the others need it.
    Broadcast(*room, frame, _peer.id);
}

void RoomService::Handle(Peer& _peer, const DestroyAll&, TimePoint)
{
    Room* room = RequireMaster(_peer, DestroyAll::Type);
    if (room == nullptr)
    {
        return;
    }
    // Objects and every call buffered for them go together, so the next scene starts clean.
    room->ClearObjects();
    // Actor 0 does not exist, so 0 here stands for the views of all players. The actors' view
    // counters run on, so old ids are not given out again.
    Broadcast(*room, Encode(ViewsDestroyed{0}));
}

void RoomService::Handle(Peer& _peer, const RemoteCall& _request, TimePoint)
{
    Room* room = RequireRoom(_peer, RemoteCall::Type);
    if (room == nullptr)
    {
        return;
    }
    if (_request.method.empty())
    {
        Fail(_peer, RemoteCall::Type, ReturnCode::InvalidArgument, "method name is empty");
        return;
    }
    if (!room->HasView(_request.viewId))
    {
        Fail(_peer, RemoteCall::Type, ReturnCode::InvalidView, "no such view in this room");
        return;
    }
    const auto frame = StampCall(_peer, _request, scratch);
    // Buffering comes before delivery: a call that cannot be kept reaches nobody, so players
    // present and late joiners do not end up with different histories.
    if (IsBuffered(_request.target))
    {
        // What rooms keep for late joiners is bounded per room and shared fairly across the server, so
        // buffered calls cannot grow the server's memory without end nor one client take it all.
        auto charge = room->BufferedCalls().size() >= Limits::MaxBufferedCallsPerRoom ||
                              room->BufferedBytes() + frame.size() > Limits::MaxBufferedBytesPerRoom
                          ? FairBudget::Charge{}
                          : cacheBudget.Take(_peer.holder, frame.size());
        if (!charge)
        {
            Fail(_peer, RemoteCall::Type, ReturnCode::LimitReached, "too many buffered calls");
            return;
        }
        room->AddBufferedCall(_peer.actor, _request.viewId, frame, std::move(charge));
    }
    DeliverCall(_peer, *room, _request.target, frame);
}

// Builds the frame in the writer it is given, and the span lasts until that writer is cleared. The
// normal path passes `scratch`; TryRelay must pass its own, as several relays may run at once.
std::span<const std::uint8_t> RoomService::StampCall(const Peer& _sender, const RemoteCall& _call,
                                                     ByteWriter& _writer)
{
    // The sender's actor is stamped here, from the connection: a call cannot claim another sender.
    _writer.Clear();
    RemoteCallEvent::WriteRelayed(_writer, _sender.actor, _call.viewId, _call.method, _call.encodedArguments);
    return _writer.Bytes();
}

// The sender gets its own call back only for the two ViaServer targets, in the same order as
// everyone else sees it; for All it is left out just as for Others. Buffered targets are delivered
// like their plain forms, since the caching has been done by then.
void RoomService::DeliverCall(const Peer& _sender, Room& _room, RpcTarget _target,
                              std::span<const std::uint8_t> _frame)
{
    switch (_target)
    {
    case RpcTarget::All:
    case RpcTarget::AllBuffered:
    case RpcTarget::Others:
    case RpcTarget::OthersBuffered:
        Broadcast(_room, _frame, _sender.id);
        break;
    case RpcTarget::AllViaServer:
    case RpcTarget::AllBufferedViaServer:
        Broadcast(_room, _frame);
        break;
    case RpcTarget::MasterClient:
        // Actor numbers start at 1, so a room without a master finds nobody here and the call is
        // silently discarded. The master may be the sender itself.
        if (const Room::Actor* master = _room.FindActor(_room.masterActor);
            master != nullptr && master->peer != 0)
        {
            link.Send(master->peer, _frame);
        }
        break;
    }
}

void RoomService::Handle(Peer& _peer, const Ping& _request, TimePoint)
{
    // Receive has already renewed lastHeard, so a ping is enough to keep an idle connection from
    // timing out.
    link.Send(_peer.id, Encode(Pong{_request.stamp}));
}

void RoomService::Handle(Peer& _peer, const JoinWithToken& _request, TimePoint)
{
    if (!CanEnterRoom(_peer, JoinWithToken::Type))
    {
        return;
    }
    if (directory == nullptr || _request.token == 0)
    {
        Fail(_peer, JoinWithToken::Type, ReturnCode::JoinTokenNotFound, "no such join token");
        return;
    }
    DirectoryRequest request;
    request.kind = DirectoryRequest::Kind::RedeemToken;
    request.peer = _peer.id;
    request.lobby = _peer.lobby;
    request.nickname = _peer.nickname;
    request.token = _request.token;
    _peer.entering = Entering{JoinWithToken::Type};
    // The token the client brought also serves to match the answer to this request, where Ask
    // draws a new one for that.
    _peer.entering->token = _request.token;
    directory->Submit(std::move(request));
}

// Submits the request and parks what is needed to finish it in `entering`. While that is set,
// CanEnterRoom refuses any other attempt, so a peer has one request open at most.
void RoomService::Ask(Peer& _peer, DirectoryRequest::Kind _kind, std::string_view _name, Entering _entering,
                      bool _thisNodeOnly)
{
    DirectoryRequest request;
    request.kind = _kind;
    request.peer = _peer.id;
    request.lobby = _peer.lobby;
    request.name = _name;
    request.nickname = _peer.nickname;
    request.token = NewRejoinToken(); // used only if the room is on another node
    request.maxPlayers = MaxPlayers(_entering.options);
    request.isOpen = _entering.options.isOpen;
    request.isVisible = _entering.options.isVisible;
    request.thisNodeOnly = _thisNodeOnly;
    // Answered compares this token, so an answer to an earlier request of the same peer cannot
    // complete a later one.
    _entering.token = request.token;
    _peer.entering = std::move(_entering);
    directory->Submit(std::move(request));
}

// Turns an answer nobody can use into an update that undoes it. The name comes from the answer,
// since the request for a random join carried none.
void RoomService::GiveBack(DirectoryAnswer _answer, DirectoryRequest::Kind _kind)
{
    DirectoryRequest update = std::move(_answer.request);
    update.kind = _kind;
    update.peer = 0; // an update: nobody waits for its answer
    update.name = std::move(_answer.name);
    directory->Submit(std::move(update));
}

// Does nothing without a directory. It copies the room's current state, so call it after the
// change it reports and before the room is destroyed.
void RoomService::Publish(const Room& _room, DirectoryRequest::Kind _kind)
{
    if (directory != nullptr)
    {
        DirectoryRequest update;
        update.kind = _kind;
        update.lobby = _room.lobby;
        update.name = _room.name;
        update.maxPlayers = _room.maxPlayers;
        update.isOpen = _room.isOpen;
        update.isVisible = _room.isVisible;
        directory->Submit(std::move(update));
    }
}

// Finishes what Ask or JoinWithToken began. Time has passed since then, so the peer may have gone
// and the local room may have changed, and whatever the directory set aside must then be used or
// given back.
void RoomService::Answered(DirectoryAnswer _answer, TimePoint _now)
{
    using Outcome = DirectoryAnswer::Outcome;
    const auto it = peers.find(_answer.request.peer);
    // Each request has a token of its own: an answer meets only the request it answers.
    if (it == peers.end() || !it->second.entering || it->second.entering->token != _answer.request.token)
    {
        // The player went while the directory answered: what was taken for it is given back. A
        // redirect's held place comes back when its token expires.
        if (_answer.outcome == Outcome::Created)
        {
            GiveBack(std::move(_answer), DirectoryRequest::Kind::RemoveRoom);
        }
        else if (_answer.outcome == Outcome::JoinHere)
        {
            GiveBack(std::move(_answer), DirectoryRequest::Kind::ReleaseSeat);
        }
        return;
    }
    Peer& peer = it->second;
    // Taken out and cleared before the switch, because a retry below parks a new request in the
    // same field. A creation charge that no branch moves on is released when this local goes.
    Entering entering = std::move(*peer.entering);
    peer.entering.reset();
    switch (_answer.outcome)
    {
    case Outcome::Created:
        lobbies[peer.lobby].lastCreation = _now;
        Build(peer, _answer.name, entering.options, std::move(entering.creation));
        break;
    case Outcome::JoinHere:
    {
        auto& rooms = lobbies[peer.lobby].rooms;
        const auto room = rooms.find(_answer.name);
        if (room == rooms.end())
        {
            Fail(peer, entering.operation, ReturnCode::GameDoesNotExist, "game does not exist");
        }
        // Join sends its own failure, and the test before it keeps Join from running without a
        // room, so the client gets one message. In both cases the seat the directory counted has
        // to be returned.
        if (room == rooms.end() || !Join(peer, entering.operation, *room->second))
        {
            GiveBack(std::move(_answer), DirectoryRequest::Kind::ReleaseSeat);
        }
        break;
    }
    case Outcome::Redirect:
        // The peer stays connected here, outside any room; the token is what it presents to the
        // other node in JoinWithToken.
        link.Send(peer.id, Encode(Redirect{_answer.address, _answer.request.token}));
        break;
    case Outcome::Refused:
        if (_answer.code == ReturnCode::GameIdAlreadyExists && entering.serverNamed)
        {
            // Another node chose the same name first: choose again.
            const std::string name = NewRoomName(lobbies[peer.lobby]);
            // Moving `entering` along keeps the options, the creation charge and serverNamed, so
            // nothing is charged twice and another clash leads to another try.
            Ask(peer, DirectoryRequest::Kind::Create, name, std::move(entering));
            break;
        }
        Fail(peer, entering.operation, _answer.code, Describe(_answer.code));
        break;
    }
}

bool RoomService::CanEnterRoom(Peer& _peer, MessageType _operation)
{
    // A request still waiting for the directory counts as being in a room; otherwise two answers
    // could each place the peer somewhere.
    if (_peer.room != nullptr || _peer.entering)
    {
        Fail(_peer, _operation, ReturnCode::AlreadyInRoom, "already in a room");
        return false;
    }
    return true;
}

// On null the client has already been sent the failure, so callers just return. RequireMaster and
// TakeCreation work the same way.
Room* RoomService::RequireRoom(Peer& _peer, MessageType _operation)
{
    if (_peer.room == nullptr)
    {
        Fail(_peer, _operation, ReturnCode::NotInRoom, "not in a room");
    }
    return _peer.room;
}

Room* RoomService::RequireMaster(Peer& _peer, MessageType _operation)
{
    Room* room = RequireRoom(_peer, _operation);
    if (room != nullptr && room->masterActor != _peer.actor)
    {
        Fail(_peer, _operation, ReturnCode::NotMasterClient, "only the master client may do this");
        return nullptr;
    }
    return room;
}

// Takes one unit of the room budget. The charge travels through Create, and `entering` if there is
// a directory, into Room::creation, so it counts against the creator for as long as the room
// lives, even after the creator has left.
FairBudget::Charge RoomService::TakeCreation(Peer& _peer, MessageType _operation, const RoomOptions& _options)
{
    if (_options.maxPlayers > Limits::MaxPlayersPerRoom)
    {
        Fail(_peer, _operation, ReturnCode::InvalidArgument, "a room holds at most 16 players");
        return {};
    }
    auto creation = roomBudget.Take(_peer.holder, 1);
    if (!creation)
    {
        Fail(_peer, _operation, ReturnCode::LimitReached, "the server holds no more rooms from this client");
    }
    return creation;
}

void RoomService::Create(Peer& _peer, MessageType _operation, std::string_view _name,
                         const RoomOptions& _options)
{
    auto creation = TakeCreation(_peer, _operation, _options);
    if (!creation)
    {
        return;
    }
    Lobby& lobby = lobbies[_peer.lobby];
    if (lobby.rooms.contains(_name))
    {
        // Returning here destroys `creation`, which gives the unit back.
        Fail(_peer, _operation, ReturnCode::GameIdAlreadyExists, "game id already exists");
        return;
    }
    const std::string name = _name.empty() ? NewRoomName(lobby) : std::string(_name);
    if (directory != nullptr)
    {
        // The name becomes this node's only once the directory says no other node holds it.
        Ask(_peer, DirectoryRequest::Kind::Create, name,
            Entering{_operation, _options, std::move(creation), _name.empty()});
        return;
    }
    Build(_peer, name, _options, std::move(creation));
}

void RoomService::Build(Peer& _peer, const std::string& _name, const RoomOptions& _options,
                        FairBudget::Charge _creation)
{
    Lobby& lobby = lobbies[_peer.lobby];
    auto room = std::make_unique<Room>();
    room->name = _name;
    room->lobby = _peer.lobby;
    room->sequence = nextRoomSequence++;
    room->maxPlayers = MaxPlayers(_options);
    room->isOpen = _options.isOpen;
    room->isVisible = _options.isVisible;
    room->playerTtl = ClampTtl(_options.playerTtlMs);
    room->emptyRoomTtl = ClampTtl(_options.emptyRoomTtlMs);
    room->creation = std::move(_creation);
    // Still good after the unique_ptr moves into the map, as the Room object itself stays where it
    // is.
    Room& created = *room;
    const std::string name = created.name;
    lobby.rooms.emplace(name, std::move(room));
    Room::Actor& actor = created.AddActor(_peer.nickname, _peer.id, NewRejoinToken());
    created.masterActor = actor.number;
    // Comes after the creator has its place: a room for one player is full already and must not
    // enter the index.
    UpdateRandomJoinIndex(created);
    Enter(_peer, created, actor, true);
}

// Returns false only after telling the client why. Inactive places take up seats: with maxPlayers
// 4, three active players and one inactive leave no room.
bool RoomService::Join(Peer& _peer, MessageType _operation, Room& _room)
{
    if (!_room.isOpen)
    {
        Fail(_peer, _operation, ReturnCode::GameClosed, "game closed");
        return false;
    }
    if (_room.IsFull())
    {
        Fail(_peer, _operation, ReturnCode::GameFull, "game full");
        return false;
    }
    Room::Actor& actor = _room.AddActor(_peer.nickname, _peer.id, NewRejoinToken());
    UpdateRandomJoinIndex(_room);
    // The master is 0 when all remaining places are inactive; the newcomer then takes over, and
    // must do so before Enter reports the master.
    const bool hadMaster = _room.masterActor != 0;
    if (!hadMaster)
    {
        _room.masterActor = actor.number;
    }
    const PlayerInfo entered{actor.number, actor.nickname, false};
    Enter(_peer, _room, actor, false);
    Broadcast(_room, Encode(PlayerEntered{entered}), _peer.id);
    if (!hadMaster)
    {
        Broadcast(_room, Encode(MasterSwitched{_room.masterActor}), _peer.id);
    }
    return true;
}

// Ties the peer to its place and sends it the room as it is now, so the actor and the master must
// be final before the call. RoomJoined goes first, so that the client knows the room and its
// players before the cached frames that refer to them arrive.
void RoomService::Enter(Peer& _peer, Room& _room, Room::Actor& _actor, bool _created)
{
    _peer.room = &_room;
    _peer.actor = _actor.number;
    RoomJoined joined;
    joined.created = _created;
    joined.rejoinToken = _actor.rejoinToken;
    joined.localActor = _actor.number;
    joined.nextViewNumber = _actor.nextViewNumber;
    joined.name = _room.name;
    joined.maxPlayers = _room.maxPlayers;
    joined.isOpen = _room.isOpen;
    joined.isVisible = _room.isVisible;
    joined.masterActor = _room.masterActor;
    joined.scene = _room.scene;
    for (const Room::Actor& actor : _room.actors)
    {
        joined.players.push_back({actor.number, actor.nickname, actor.peer == 0});
    }
    link.Send(_peer.id, Encode(joined));
    // A late joiner gets the objects first, then the buffered calls, each in the order they were made.
    for (const Room::CachedFrame& cached : _room.Instantiations())
    {
        link.Send(_peer.id, cached.frame);
    }
    for (const Room::CachedFrame& cached : _room.BufferedCalls())
    {
        link.Send(_peer.id, cached.frame);
    }
}

// Takes the peer out of its room, keeping the place if asked and possible. The room may be
// destroyed at the end, so callers must not use a Room reference afterwards.
void RoomService::Exit(Peer& _peer, bool _keepPlace, TimePoint _now)
{
    Room& room = *_peer.room;
    const std::int32_t number = _peer.actor;
    _peer.room = nullptr;
    _peer.actor = 0;
    // A place is kept only within the leaver's share of inactive places; past it the player leaves.
    auto place = _keepPlace && room.playerTtl.count() > 0 ? inactivePlaceBudget.Take(_peer.holder, 1)
                                                          : FairBudget::Charge{};
    // Read now, since moving the charge into the actor below leaves `place` empty.
    const bool inactive = static_cast<bool>(place);
    if (inactive)
    {
        Room::Actor& actor = *room.FindActor(number);
        // The place stays in the list and still fills a seat, so the index and the directory are
        // left alone. Clearing the peer also keeps the broadcasts below from going to the leaver.
        actor.peer = 0;
        actor.inactiveSince = _now;
        actor.inactivePlace = std::move(place);
        nextRoomExpiry = std::min(nextRoomExpiry, _now + room.playerTtl);
    }
    else
    {
        room.RemoveActor(number);
        UpdateRandomJoinIndex(room);
        if (!room.IsAbandoned())
        {
            Publish(room, DirectoryRequest::Kind::ReleaseSeat); // else its removal says it all
        }
        ForgetActor(room, number);
    }
    Broadcast(room, Encode(PlayerLeft{number, inactive}));
    // Must follow the change to the leaver's place; before it, the leaver could be elected again.
    if (room.masterActor == number)
    {
        ElectMaster(room);
    }
    if (room.ActiveCount() == 0)
    {
        room.emptySince = _now;
        // With inactive places left, this deadline alone does not end the room; ExpireRooms waits
        // for the last of them.
        nextRoomExpiry = std::min(nextRoomExpiry, _now + room.emptyRoomTtl);
        RemoveIfAbandoned(room);
    }
}

void RoomService::ForgetActor(Room& _room, std::int32_t _actor)
{
    const bool ownedObjects = _room.ForgetActor(_actor);
    if (ownedObjects)
    {
        Broadcast(_room, Encode(ViewsDestroyed{_actor}));
    }
}

void RoomService::ElectMaster(Room& _room)
{
    // With nobody active there is no one to tell. The master stays 0 until the next player to
    // enter takes over.
    if (_room.ElectMaster() && _room.masterActor != 0)
    {
        Broadcast(_room, Encode(MasterSwitched{_room.masterActor}));
    }
}

void RoomService::RemoveIfAbandoned(Room& _room)
{
    if (!_room.IsAbandoned())
    {
        return; // Tick removes it once its time is up
    }
    Publish(_room, DirectoryRequest::Kind::RemoveRoom);
    Lobby& lobby = lobbies[_room.lobby];
    lobby.joinableAtRandom.erase(_room.sequence);
    const std::string name = _room.name; // the key must outlive the room it names
    lobby.rooms.erase(name);
}

// Call after any change to the flags or the number of places. Adding a room that is already
// listed, or removing one that is not, changes nothing, so callers need not know its previous
// state.
void RoomService::UpdateRandomJoinIndex(Room& _room)
{
    auto& joinable = lobbies[_room.lobby].joinableAtRandom;
    if (_room.IsJoinableAtRandom())
    {
        joinable.emplace(_room.sequence, &_room);
    }
    else
    {
        joinable.erase(_room.sequence);
    }
}

// Reports a refused operation and leaves the connection open, unlike Drop.
void RoomService::Fail(const Peer& _peer, MessageType _operation, ReturnCode _code, std::string_view _message)
{
    link.Send(_peer.id, Encode(OperationFailed{_operation, _code, std::string(_message)}));
}

void RoomService::Broadcast(const Room& _room, std::span<const std::uint8_t> _frame, PeerId _except)
{
    for (const Room::Actor& actor : _room.actors)
    {
        if (actor.peer != 0 && actor.peer != _except)
        {
            link.Send(actor.peer, _frame);
        }
    }
}

// Uses the low 32 bits, lowest digit first: 0x1a2b gives "room-b2a10000". The name is checked
// against this node's lobby only; a clash on another node is settled by the retry in Answered.
std::string RoomService::NewRoomName(const Lobby& _lobby)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string name;
    do
    {
        std::uint64_t bits = nameGenerator();
        name = "room-";
        for (int i = 0; i < 8; ++i, bits >>= 4)
        {
            name.push_back(digits[bits & 15]);
        }
    } while (_lobby.rooms.contains(name));
    return name;
}

// Whoever presents this token takes over the place, so it is drawn from the kernel's random source
// and not from nameGenerator. 0 is drawn again because it means no token in the requests.
std::uint64_t RoomService::NewRejoinToken()
{
    std::uint64_t token = 0;
    while (token == 0)
    {
        if (getrandom(&token, sizeof token, 0) != static_cast<ssize_t>(sizeof token))
        {
            token = 0; // interrupted: draw again
        }
    }
    return token;
}

} // namespace Tessik::Rooms
