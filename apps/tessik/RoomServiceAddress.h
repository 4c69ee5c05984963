#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tessik
{

// Where the room service is: HOST:PORT. From --rooms, else the TESSIK_ROOMS environment variable,
// else the stored setting "RoomService", else the loopback address scripts/serve uses.
struct RoomServiceAddress
{
    static constexpr const char* environmentVariable = "TESSIK_ROOMS";
    static constexpr const char* storedSetting = "RoomService";
    static constexpr const char* defaultAddress = "127.0.0.1:5055";

    std::string host;
    std::uint16_t port = 0;

    // HOST:PORT with a port of 1 ... 65535 (an IPv6 host in brackets: [::1]:5055); none otherwise.
    static std::optional<RoomServiceAddress> Parse(std::string_view _text);
    // The address this run uses; an unusable environment or stored value is reported on stderr and
    // the next source is used.
    static RoomServiceAddress Resolve(const std::string& _commandLine);
};

// This run's room-service client (application id "tessik") at that address, installed while it lives,
// with where a game hosted on the local network listens and where its beacons go (ADDRESS:PORT each;
// empty: the defaults of LanSettings).
class RoomServiceInstallation
{
public:
    RoomServiceInstallation(const RoomServiceAddress& _address, const std::string& _lanListen,
                            const std::string& _lanBeacon);
    ~RoomServiceInstallation();
    RoomServiceInstallation(const RoomServiceInstallation&) = delete;
    RoomServiceInstallation& operator=(const RoomServiceInstallation&) = delete;
};

} // namespace Tessik
