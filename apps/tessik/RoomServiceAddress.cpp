#include "apps/tessik/RoomServiceAddress.h"

#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "runtime/prefs/PreferenceStore.h"
#include "services/rooms/client/TcpTransport.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Tessik
{

namespace RoomService = Quorvel::Core::Online::Multiplayer::RoomService;

std::optional<RoomServiceAddress> RoomServiceAddress::Parse(std::string_view _text)
{
    const auto colon = _text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;
    std::string_view host = _text.substr(0, colon);
    const std::string_view portText = _text.substr(colon + 1);
    if (host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    unsigned port = 0;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (host.empty() || error != std::errc() || end != portText.data() + portText.size() || port == 0 ||
        port > 65535)
        return std::nullopt;
    return RoomServiceAddress{std::string(host), static_cast<std::uint16_t>(port)};
}

RoomServiceAddress RoomServiceAddress::Resolve(const std::string& _commandLine)
{
    if (!_commandLine.empty())
        return *Parse(_commandLine); // checked when the command line was read
    if (const char* fromEnvironment = std::getenv(environmentVariable);
        fromEnvironment != nullptr && *fromEnvironment)
    {
        if (auto address = Parse(fromEnvironment))
            return *address;
        std::fprintf(stderr, "tessik: %s is not HOST:PORT, ignored: %s\n", environmentVariable,
                     fromEnvironment);
    }
    const Runtime::PreferenceStore settings(Runtime::PreferenceStore::DefaultFolder());
    if (const std::string stored = settings.GetString(storedSetting); !stored.empty())
    {
        if (auto address = Parse(stored))
            return *address;
        std::fprintf(stderr, "tessik: the stored setting %s is not HOST:PORT, ignored: %s\n", storedSetting,
                     stored.c_str());
    }
    return *Parse(defaultAddress);
}

RoomServiceInstallation::RoomServiceInstallation(const RoomServiceAddress& _address)
{
    auto client = std::make_unique<RoomService::RoomClient>(
        std::make_unique<RoomService::TcpTransport>(_address.host, _address.port));
    client->AppId("tessik");
    Quorvel::Core::Online::Multiplayer::PhotonNetwork::Install(std::move(client));
}

RoomServiceInstallation::~RoomServiceInstallation()
{
    Quorvel::Core::Online::Multiplayer::PhotonNetwork::Uninstall();
}

} // namespace Tessik
