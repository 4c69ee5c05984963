#pragma once

#include "services/rooms/protocol/Types.h"
#include "services/rooms/server/PeerLink.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Tessik::Rooms
{

// What one node of the room service asks of the directory all nodes share: room names are claimed
// there, places in rooms are taken there, and a room on another node is answered with a redirect.
struct DirectoryRequest
{
    enum class Kind : std::uint8_t
    {
        // Answered for `peer`:
        Create,       // claims the name
        Join,         // takes a place in the named room
        JoinRandom,   // takes a place in the lobby's oldest open, visible, non-full room
        JoinOrCreate, // Join, or Create when the name is free
        RedeemToken,  // takes the place a redirect held for this player
                      // Updates from the room's own node, not answered:
        ReleaseSeat,  // a player left for good
        SetFlags,
        RemoveRoom,
    };

    Kind kind = Kind::Create;
    PeerId peer = 0;
    std::string lobby;
    std::string name;
    std::string nickname;    // the player a join token is bound to
    std::uint64_t token = 0; // the join token to issue if the room is elsewhere, or to redeem
    std::uint8_t maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    // JoinRandom: rooms of this node only. A redirect costs the player a reconnection and both
    // nodes a connection; a node that has just created a room in the lobby will soon have one.
    bool thisNodeOnly = false;
};

struct DirectoryAnswer
{
    enum class Outcome : std::uint8_t
    {
        Created,  // the name is this node's: create the room
        JoinHere, // a place in a room of this node is taken for the peer
        Redirect, // a place is held on the node at `address` with the request's token
        Refused,  // `code` says why
    };

    DirectoryRequest request;
    Outcome outcome = Outcome::Refused;
    ReturnCode code = ReturnCode::Ok;
    std::string name; // of the room created or joined
    std::string address;
};

class DirectoryLink
{
public:
    using AnswerSink = std::function<void(DirectoryAnswer)>;

    virtual ~DirectoryLink() = default;
    // Queues the request and returns at once: never waits on the network.
    virtual void Submit(DirectoryRequest _request) = 0;
    // Where answers go, from the directory's own thread; an empty sink drops them.
    virtual void SetAnswerSink(AnswerSink _sink) = 0;
};

} // namespace Tessik::Rooms
