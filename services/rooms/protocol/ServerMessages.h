#pragma once

#include "services/rooms/protocol/ByteReader.h"
#include "services/rooms/protocol/ByteWriter.h"
#include "services/rooms/protocol/Limits.h"
#include "services/rooms/protocol/MessageType.h"
#include "services/rooms/protocol/Types.h"

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Tessik::Rooms
{

// Messages from the server. They own their texts: a client keeps what they describe. Fields are
// listed once, as in ClientMessages.h.

struct Welcome
{
    static constexpr MessageType Type = MessageType::Welcome;
    std::uint16_t protocolVersion = 0;
    std::string region;
    std::uint32_t disconnectTimeoutMs = 0; // the time-out the server applies, after clamping

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.protocolVersion);
        _io(_self.region, Limits::MaxNameLength);
        _io(_self.disconnectTimeoutMs);
    }
};

// The server's last message on a connection it is about to close.
struct Closing
{
    static constexpr MessageType Type = MessageType::Closing;
    DisconnectCause cause = DisconnectCause::None;
    std::string message;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.cause, DisconnectCause::ServerShutdown);
        _io(_self.message, Limits::MaxMessageTextLength);
    }
};

struct OperationFailed
{
    static constexpr MessageType Type = MessageType::OperationFailed;
    MessageType operation = MessageType::Hello;
    ReturnCode code = ReturnCode::Ok;
    std::string message;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.operation);
        _io(_self.code);
        _io(_self.message, Limits::MaxMessageTextLength);
    }
};

struct PlayerInfo
{
    std::int32_t actor = 0;
    std::string nickname;
    bool isInactive = false;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.actor);
        _io(_self.nickname, Limits::MaxNicknameLength);
        _io(_self.isInactive);
    }
};

struct RoomJoined
{
    static constexpr MessageType Type = MessageType::RoomJoined;
    bool created = false;
    std::uint64_t rejoinToken = 0; // secret of this player's place, for RejoinRoom
    std::int32_t localActor = 0;
    std::uint16_t nextViewNumber = 1; // lets the client name its next instantiation at once
    std::string name;
    std::uint8_t maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    std::int32_t masterActor = 0;
    std::string scene;
    std::vector<PlayerInfo> players;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.created);
        _io(_self.rejoinToken);
        _io(_self.localActor);
        _io(_self.nextViewNumber);
        _io(_self.name, Limits::MaxNameLength);
        _io(_self.maxPlayers);
        _io(_self.isOpen);
        _io(_self.isVisible);
        _io(_self.masterActor);
        _io(_self.scene, Limits::MaxNameLength);
        _io(_self.players, Limits::MaxPlayersPerRoom);
    }
};

struct PlayerEntered
{
    static constexpr MessageType Type = MessageType::PlayerEntered;
    PlayerInfo player;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        PlayerInfo::Fields(_self.player, _io);
    }
};

struct PlayerLeft
{
    static constexpr MessageType Type = MessageType::PlayerLeft;
    std::int32_t actor = 0;
    bool isInactive = false; // the place is kept for a rejoin

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.actor);
        _io(_self.isInactive);
    }
};

struct MasterSwitched
{
    static constexpr MessageType Type = MessageType::MasterSwitched;
    std::int32_t actor = 0;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io) { _io(_self.actor); }
};

struct RoomFlagsChanged
{
    static constexpr MessageType Type = MessageType::RoomFlagsChanged;
    bool isOpen = true;
    bool isVisible = true;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.isOpen);
        _io(_self.isVisible);
    }
};

struct SceneLoad
{
    static constexpr MessageType Type = MessageType::SceneLoad;
    std::string name;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.name, Limits::MaxNameLength);
    }
};

struct Instantiated
{
    static constexpr MessageType Type = MessageType::Instantiated;
    std::int32_t viewId = 0;
    std::int32_t owner = 0;
    std::string prefab;
    Vector3 position;
    Quaternion rotation;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.viewId);
        _io(_self.owner);
        _io(_self.prefab, Limits::MaxNameLength);
        _io(_self.position);
        _io(_self.rotation);
    }
};

struct ViewsDestroyed
{
    static constexpr MessageType Type = MessageType::ViewsDestroyed;
    std::int32_t owner = 0; // 0: every networked object of the room

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io) { _io(_self.owner); }
};

struct RemoteCallEvent
{
    static constexpr MessageType Type = MessageType::RemoteCallEvent;
    std::int32_t sender = 0; // stamped by the server
    std::int32_t viewId = 0;
    std::string method;
    std::vector<Argument> arguments;

    // Reading into an existing event reuses its storage, so a client's per-call decoding allocates
    // nothing once warm.
    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.sender);
        _io(_self.viewId);
        _io(_self.method, Limits::MaxNameLength);
        _io(_self.arguments);
    }

    // The server relays a call's arguments as the sender encoded them, after checking them.
    static void WriteRelayed(ByteWriter& _writer, std::int32_t _sender, std::int32_t _viewId,
                             std::string_view _method, std::span<const std::uint8_t> _encodedArguments);
};

struct LeftRoom
{
    static constexpr MessageType Type = MessageType::LeftRoom;

    template <typename Self, typename Io> static void Fields(Self&, Io&) {}
};

struct Pong
{
    static constexpr MessageType Type = MessageType::Pong;
    std::uint64_t stamp = 0;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io) { _io(_self.stamp); }
};

// The room asked for lives on another node: the client goes there and presents the token, which
// holds its place for a short time, for this player only, once.
struct Redirect
{
    static constexpr MessageType Type = MessageType::Redirect;
    std::string address; // host:port
    std::uint64_t token = 0;

    template <typename Self, typename Io> static void Fields(Self& _self, Io& _io)
    {
        _io(_self.address, Limits::MaxAddressLength);
        _io(_self.token);
    }
};

using ServerMessage = std::variant<Welcome, Closing, OperationFailed, RoomJoined, PlayerEntered, PlayerLeft,
                                   MasterSwitched, RoomFlagsChanged, SceneLoad, Instantiated, ViewsDestroyed,
                                   RemoteCallEvent, LeftRoom, Pong, Redirect>;

// Throws ProtocolError for an unknown type, a malformed body or trailing bytes.
ServerMessage DecodeServerMessage(std::span<const std::uint8_t> _payload);

} // namespace Tessik::Rooms
