#pragma once

#include "services/rooms/protocol/ByteWriter.h"
#include "services/rooms/protocol/ClientMessages.h"
#include "services/rooms/protocol/Limits.h"
#include "services/rooms/server/DirectoryLink.h"
#include "services/rooms/server/PeerLink.h"
#include "services/rooms/server/RateLimiter.h"
#include "services/rooms/server/Room.h"
#include "services/rooms/server/ServerConfig.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>

namespace Tessik::Rooms
{

// The room service's whole behaviour, apart from any transport: peers say hello, meet in rooms and
// relay calls. A transport reports connections, payloads and losses and is told what to send
// through its PeerLink. Not thread-safe: calls from several threads need one lock around each
// (TcpServer holds one), except TryRelay, which may run alongside other TryRelay calls.
class RoomService
{
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;

    // With a directory the node is one of several: room names and places are taken there, and a
    // room on another node is answered with a redirect. Without one it works alone.
    RoomService(ServerConfig _config, PeerLink& _link, DirectoryLink* _directory = nullptr);

    // `_address` names the client's host (for IPv6 its /64): its connections share one fair share.
    void Connect(PeerId _peer, std::string _address, TimePoint _now);
    // One frame's payload. Misbehaviour closes the connection through the link.
    void Receive(PeerId _peer, std::span<const std::uint8_t> _payload, TimePoint _now);
    // The common case of Receive on its own: a well-formed, unbuffered call from a player in a room,
    // within its rate. It changes only that peer and reads only its room (under the room's relay
    // lock), so calls of different rooms can run at once; it may run concurrently with other
    // TryRelay calls, never with any other call. False, having changed nothing, when the payload
    // needs Receive. Calls of one connection must come from one thread.
    bool TryRelay(PeerId _peer, std::span<const std::uint8_t> _payload, TimePoint _now);
    // The transport lost the connection; a player in a room keeps an inactive place if the room allows it.
    void Disconnect(PeerId _peer, TimePoint _now);
    // Closes a connection the transport found at fault (say, a frame above the cap).
    void Drop(PeerId _peer, DisconnectCause _cause, std::string_view _message, TimePoint _now);
    // Time-outs of silent connections and of inactive places and empty rooms; call a few times a second.
    void Tick(TimePoint _now);
    // What the directory answered to a request this service made.
    void Answered(DirectoryAnswer _answer, TimePoint _now);
    // Whether Tick would do anything at _now. Reads only what TryRelay leaves alone, so a transport
    // may ask alongside relays and take its lock alone only when it must.
    bool TickDue(TimePoint _now) const { return _now > nextPeerExpiry || _now >= nextRoomExpiry; }
    // The creation number of the room the peer plays in (never reused), or 0: a transport keeps a
    // room's connections together by it.
    std::uint64_t RoomOf(PeerId _peer) const;

private:
    // A create or join the directory has yet to answer; the peer can start no other meanwhile.
    struct Entering
    {
        MessageType operation = MessageType::JoinRoom;
        RoomOptions options{};
        FairBudget::Charge creation{}; // taken before the name is claimed, in case it is created
        bool serverNamed = false;      // the name is chosen again if another node holds it
        std::uint64_t token = 0;       // of the request, which its answer carries
    };

    struct Peer
    {
        Peer(PeerId _id, std::string _address, TimePoint _now, RateLimiter _limiter)
            : id(_id), holder{_id, std::move(_address)}, lastHeard(_now), limiter(_limiter)
        {
        }

        PeerId id = 0;
        FairBudget::Holder holder; // what the budgets charge this connection as
        bool welcomed = false;
        std::string lobby; // app id and game version: clients of different versions never meet
        std::string nickname;
        Room* room = nullptr;
        std::optional<Entering> entering;
        std::int32_t actor = 0;
        TimePoint lastHeard{};
        std::chrono::milliseconds timeout = Limits::DefaultDisconnectTimeout;
        RateLimiter limiter;
    };

    struct Lobby
    {
        std::map<std::string, std::unique_ptr<Room>, std::less<>> rooms;
        // The open, visible, non-full rooms by age: a random join takes the first, whatever
        // number of closed or full rooms the lobby holds.
        std::map<std::uint64_t, Room*> joinableAtRandom;
        TimePoint lastCreation{}; // of a room of this lobby, as the directory granted it
    };

    void Handle(Peer& _peer, const Hello& _hello, TimePoint _now);
    void Handle(Peer& _peer, const CreateRoom& _request, TimePoint _now);
    void Handle(Peer& _peer, const JoinRoom& _request, TimePoint _now);
    void Handle(Peer& _peer, const JoinRandomRoom& _request, TimePoint _now);
    void Handle(Peer& _peer, const JoinOrCreateRoom& _request, TimePoint _now);
    void Handle(Peer& _peer, const RejoinRoom& _request, TimePoint _now);
    void Handle(Peer& _peer, const LeaveRoom& _request, TimePoint _now);
    void Handle(Peer& _peer, const SetRoomFlags& _request, TimePoint _now);
    void Handle(Peer& _peer, const LoadScene& _request, TimePoint _now);
    void Handle(Peer& _peer, const Instantiate& _request, TimePoint _now);
    void Handle(Peer& _peer, const DestroyAll& _request, TimePoint _now);
    void Handle(Peer& _peer, const RemoteCall& _request, TimePoint _now);
    void Handle(Peer& _peer, const Ping& _request, TimePoint _now);
    void Handle(Peer& _peer, const JoinWithToken& _request, TimePoint _now);

    bool CanEnterRoom(Peer& _peer, MessageType _operation);
    Room* RequireRoom(Peer& _peer, MessageType _operation);
    Room* RequireMaster(Peer& _peer, MessageType _operation);
    // The room charged to its creator, or nothing (the peer was told why).
    FairBudget::Charge TakeCreation(Peer& _peer, MessageType _operation, const RoomOptions& _options);
    void Create(Peer& _peer, MessageType _operation, std::string_view _name, const RoomOptions& _options);
    void Build(Peer& _peer, const std::string& _name, const RoomOptions& _options,
               FairBudget::Charge _creation);
    // False when refused (the peer was told why).
    bool Join(Peer& _peer, MessageType _operation, Room& _room);
    void Ask(Peer& _peer, DirectoryRequest::Kind _kind, std::string_view _name, Entering _entering,
             bool _thisNodeOnly = false);
    // Returns to the directory what it took for a request whose result is not used.
    void GiveBack(DirectoryAnswer _answer, DirectoryRequest::Kind _kind);
    // Tells the directory what changed in a room of this node.
    void Publish(const Room& _room, DirectoryRequest::Kind _kind);
    void Enter(Peer& _peer, Room& _room, Room::Actor& _actor, bool _created);
    void Exit(Peer& _peer, bool _keepPlace, TimePoint _now);
    void ForgetActor(Room& _room, std::int32_t _actor);
    void ElectMaster(Room& _room);
    void RemoveIfAbandoned(Room& _room);
    // After anything that may change whether the room takes random joins (players, flags).
    void UpdateRandomJoinIndex(Room& _room);
    void RemovePeer(PeerId _peer, TimePoint _now);
    void ExpirePeers(TimePoint _now);
    void ExpireRooms(TimePoint _now);

    // The relayed frame of a call, stamped with its sender, written into _writer.
    static std::span<const std::uint8_t> StampCall(const Peer& _sender, const RemoteCall& _call,
                                                   ByteWriter& _writer);
    // Sends a relayed frame to the call's target in the room.
    void DeliverCall(const Peer& _sender, Room& _room, RpcTarget _target,
                     std::span<const std::uint8_t> _frame);
    void Fail(const Peer& _peer, MessageType _operation, ReturnCode _code, std::string_view _message);
    template <typename Message> std::span<const std::uint8_t> Encode(const Message& _message);
    void Broadcast(const Room& _room, std::span<const std::uint8_t> _frame, PeerId _except = 0);
    std::string NewRoomName(const Lobby& _lobby);
    // Rejoin and join tokens are secrets: from the kernel's generator, never a predictable one (and
    // not std::random_device, whose RDSEED loop cost a busy node more than all else a join does).
    static std::uint64_t NewRejoinToken();

    ServerConfig config;
    PeerLink& link;
    DirectoryLink* directory; // null: this node works alone
    // Before the rooms, which hold charges to them.
    FairBudget roomBudget;
    FairBudget inactivePlaceBudget;
    FairBudget cacheBudget; // what rooms keep for late joiners
    std::unordered_map<PeerId, Peer> peers;
    std::unordered_map<std::string, Lobby> lobbies;
    std::uint64_t nextRoomSequence = 1;
    ByteWriter scratch;
    std::vector<PeerId> expiredPeers; // reused by Tick
    // No peer or room can expire before these: Tick sweeps only once one has passed. A peer heard
    // from moves its own expiry later, which only makes the bound conservative.
    TimePoint nextPeerExpiry = TimePoint::max();
    TimePoint nextRoomExpiry = TimePoint::max();
    std::mt19937_64 nameGenerator;
};

} // namespace Tessik::Rooms
