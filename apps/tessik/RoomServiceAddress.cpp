/*
 * Turns the possible sources of the room service's address into one usable host and port, then
 * puts a TCP client for it behind the process-wide PhotonNetwork. Resolve tries the sources in
 * order of priority and passes each text through Parse, which yields nothing for malformed text.
 * The constructor of RoomServiceInstallation installs the client and its destructor removes it, so
 * that object has to outlive the code that uses the network.
 */
#include "apps/tessik/RoomServiceAddress.h"

#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "runtime/prefs/PreferenceStore.h"
#include "services/rooms/client/TcpTransport.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Tessik
{

namespace RoomService = Quorvel::Core::Online::Multiplayer::RoomService;

std::optional<RoomServiceAddress> RoomServiceAddress::Parse(std::string_view _text)
{
    const auto address = RoomService::HostPort::Parse(_text);
    if (!address)
        return std::nullopt;
    return RoomServiceAddress{address->host, address->port};
}

RoomServiceAddress RoomServiceAddress::Resolve(const std::string& _commandLine)
{
    // A non-empty argument must already have passed the parser: the result is dereferenced without
    // a test.
    if (!_commandLine.empty())
        return *Parse(_commandLine); // checked when the command line was read
    // An empty variable counts as unset. A malformed one, such as localhost without a port, is
    // reported and control falls through to the stored setting.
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

RoomServiceInstallation::RoomServiceInstallation(const RoomServiceAddress& _address,
                                                 const std::string& _lanListen, const std::string& _lanBeacon)
{
    using Quorvel::Core::Online::Multiplayer::PhotonNetwork;
    auto client = std::make_unique<RoomService::RoomClient>(
        std::make_unique<RoomService::TcpTransport>(_address.host, _address.port));
    // The id has to be set before the move, which leaves this pointer null. The LAN settings are
    // reached through the installed instance, so they come after it.
    client->AppId("tessik");
    PhotonNetwork::Install(std::move(client));
    auto& settings = PhotonNetwork::Instance()->Lan().settings;
    // Both checked when the command line was read.
    if (!_lanListen.empty())
        settings.listen = *RoomService::HostPort::ParseListen(_lanListen);
    if (!_lanBeacon.empty())
        settings.beacon = *RoomService::HostPort::ParseListen(_lanBeacon);
}

RoomServiceInstallation::~RoomServiceInstallation()
{
    Quorvel::Core::Online::Multiplayer::PhotonNetwork::Uninstall();
}

} // namespace Tessik
