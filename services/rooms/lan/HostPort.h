#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tessik::Rooms
{

// HOST:PORT as a player types it or a command line gives it.
struct HostPort
{
    std::string host;
    std::uint16_t port = 0;

    // HOST:PORT with a port of 1 ... 65535 (an IPv6 host in brackets: [::1]:5055); a bare HOST takes
    // _defaultPort when one is given. Surrounding spaces are ignored. None otherwise.
    static std::optional<HostPort> Parse(std::string_view _text,
                                         std::optional<std::uint16_t> _defaultPort = {});
    // ADDRESS:PORT to listen on: as Parse, with port 0 too (any free port), and the host a numeric address.
    static std::optional<HostPort> ParseListen(std::string_view _text);
    std::string ToString() const;
};

} // namespace Tessik::Rooms
