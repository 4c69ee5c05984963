#pragma once

#include "core/Online/Multiplayer/Photon/RoomService.h"
#include "services/rooms/lan/BeaconSocket.h"
#include "services/rooms/lan/HostPort.h"
#include "services/rooms/lan/HostedGames.h"
#include "services/rooms/lan/LanHost.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvel::Core::Online::Multiplayer
{

struct LanSettings
{
    // Where a hosted game listens: every address of this machine by default.
    RoomService::HostPort listen{"0.0.0.0", 5056};
    // Where beacons are sent and heard: the broadcast address means every network of this machine; a
    // loopback address keeps them on this machine (tests).
    RoomService::HostPort beacon{"255.255.255.255", 5057};
};

// Two machines on one network playing without a room service of their own: this game hosts one (the
// room service's server, announced by a beacon) or joins another machine's by its address. Either
// points the run's client at that service; Reset points it back at the run's own.
class LanPlay
{
public:
    explicit LanPlay(RoomService::RoomClient& _client) : client(_client) {}
    ~LanPlay();
    LanPlay(const LanPlay&) = delete;
    LanPlay& operator=(const LanPlay&) = delete;

    LanSettings settings;

    // Starts hosting and connects this game to it; the reason in words when it cannot listen.
    std::optional<std::string> Host();
    bool IsHosting() const { return host != nullptr; }
    // Where the other machines join, while hosting.
    std::vector<RoomService::HostPort> HostingAddresses() const;
    // Stops hosting, if it did, and connects to the room service at _address.
    void Join(const RoomService::HostPort& _address);

    // Hears the beacons of hosted games (not while hosting); the reason when the port cannot be bound.
    std::optional<std::string> ListenForHostedGames();
    void StopListening();
    const RoomService::HostedGames& HostedGames() const { return hostedGames; }

    // Ends hosting and listening, disconnects, and points the client back at the run's room service.
    void Reset();
    // Sends this host's beacon and reads the others'. Once a frame.
    void Poll();

private:
    // Disconnects, connects through _transport instead (at once once the log-in has named the player,
    // else at the log-in), and keeps the run's own transport for Reset.
    void ConnectThrough(std::unique_ptr<RoomService::Transport> _transport);

    RoomService::RoomClient& client;
    std::unique_ptr<RoomService::Transport> homeTransport; // the run's own, while another is used
    std::unique_ptr<RoomService::LanHost> host;
    std::unique_ptr<RoomService::BeaconListener> listener;
    RoomService::HostedGames hostedGames;
};

} // namespace Quorvel::Core::Online::Multiplayer
