#include "core/Online/Multiplayer/Lan/LanPlay.h"

#include "core/System/Logging/Logging.h"
#include "services/rooms/client/TcpTransport.h"

#include <chrono>
#include <exception>
#include <stdexcept>

namespace Quorvel::Core::Online::Multiplayer
{

namespace
{

asio::ip::udp::endpoint BeaconEndpoint(const RoomService::HostPort& _beacon)
{
    return {asio::ip::make_address(_beacon.host), _beacon.port};
}

} // namespace

LanPlay::~LanPlay()
{
    // The server tells the other player it shuts down: the room ends for both.
    host.reset();
}

std::optional<std::string> LanPlay::Host()
{
    if (host)
    {
        return std::nullopt;
    }
    StopListening();
    RoomService::ServerConfig config;
    config.region = "lan";
    config.allowedAppIds = {client.AppId()};
    try
    {
        host = std::make_unique<RoomService::LanHost>(settings.listen, BeaconEndpoint(settings.beacon),
                                                      std::move(config));
    }
    catch (const std::exception& _error)
    {
        return "cannot host on " + settings.listen.ToString() + ": " + _error.what();
    }
    CoreSystem::Logging::Live()->Log("LanPlay.Host - hosting on {0}",
                                     RoomService::HostPort{settings.listen.host, host->Port()}.ToString());
    const RoomService::HostPort local = host->LocalAddress();
    ConnectThrough(std::make_unique<RoomService::TcpTransport>(local.host, local.port));
    return std::nullopt;
}

std::vector<RoomService::HostPort> LanPlay::HostingAddresses() const
{
    return host ? host->Addresses() : std::vector<RoomService::HostPort>{};
}

void LanPlay::Join(const RoomService::HostPort& _address)
{
    CoreSystem::Logging::Live()->Log("LanPlay.Join - joining {0}", _address.ToString());
    ConnectThrough(std::make_unique<RoomService::TcpTransport>(_address.host, _address.port));
    host.reset();
}

std::optional<std::string> LanPlay::ListenForHostedGames()
{
    if (listener || host)
    {
        return std::nullopt;
    }
    try
    {
        listener = std::make_unique<RoomService::BeaconListener>(BeaconEndpoint(settings.beacon));
    }
    catch (const std::exception& _error)
    {
        return "cannot hear hosted games on port " + std::to_string(settings.beacon.port) + ": " +
               _error.what();
    }
    return std::nullopt;
}

void LanPlay::StopListening()
{
    listener.reset();
    hostedGames.Clear();
}

void LanPlay::Reset()
{
    if (client.State() != RoomService::ClientState::Disconnected)
    {
        client.Disconnect();
    }
    host.reset();
    StopListening();
    if (homeTransport)
    {
        client.ReplaceTransport(std::move(homeTransport));
    }
}

void LanPlay::Poll()
{
    if (!host && !listener)
    {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (host && host->BeaconDue(now))
    {
        // The name and version as they are now: hosting may start before the log-in has set them.
        try
        {
            host->SendBeacon(now, {0, client.AppId(), client.GameVersion(),
                                   client.NickName().empty() ? "Host" : client.NickName()});
        }
        catch (const std::invalid_argument&)
        {
            // A name the beacon cannot carry: this game is not listed, and is joined by its address.
        }
    }
    if (listener)
    {
        hostedGames.Match(client.AppId(), client.GameVersion());
        listener->Poll(hostedGames, now);
    }
}

void LanPlay::ConnectThrough(std::unique_ptr<RoomService::Transport> _transport)
{
    const bool connected = client.State() != RoomService::ClientState::Disconnected;
    if (connected)
    {
        client.Disconnect();
    }
    std::unique_ptr<RoomService::Transport> previous = client.ReplaceTransport(std::move(_transport));
    if (!homeTransport)
    {
        homeTransport = std::move(previous);
    }
    // A log-in that has named the player (connected, or failed to reach the service) goes on here; a
    // player not named yet connects here when the log-in comes.
    if (connected || !client.NickName().empty())
    {
        client.Connect();
    }
}

} // namespace Quorvel::Core::Online::Multiplayer
