/*
 * Splits typed text into host and port and joins them again. Parse and ParseListen share
 * ParseHostPort, which reports bad text as an empty optional; they differ in whether a written
 * port 0 passes, and ParseListen also insists on a numeric address.
 */
#include "services/rooms/lan/HostPort.h"

#include <asio.hpp>
#include <charconv>

namespace Tessik::Rooms
{

namespace
{

// Strips spaces only, not tabs; the result is a view into _text.
std::string_view Trimmed(std::string_view _text)
{
    const auto first = _text.find_first_not_of(' ');
    if (first == std::string_view::npos)
    {
        return {};
    }
    return _text.substr(first, _text.find_last_not_of(' ') - first + 1);
}

std::optional<HostPort> ParseHostPort(std::string_view _text, std::optional<std::uint16_t> _defaultPort,
                                      bool _anyPort);

} // namespace

std::optional<HostPort> HostPort::Parse(std::string_view _text, std::optional<std::uint16_t> _defaultPort)
{
    return ParseHostPort(_text, _defaultPort, false);
}

std::optional<HostPort> HostPort::ParseListen(std::string_view _text)
{
    auto address = ParseHostPort(_text, std::nullopt, true);
    // Stays clear when parsing failed, so the empty address is returned as it is.
    asio::error_code notAnAddress;
    if (address)
    {
        asio::ip::make_address(address->host, notAnAddress);
    }
    return notAnAddress ? std::nullopt : address;
}

namespace
{

std::optional<HostPort> ParseHostPort(std::string_view _text, std::optional<std::uint16_t> _defaultPort,
                                      bool _anyPort)
{
    _text = Trimmed(_text);
    const auto colon = _text.rfind(':');
    if (_text.empty())
    {
        return std::nullopt;
    }
    // The colons of an IPv6 host are no port separator: its port follows the closing bracket.
    const bool bracketed = _text.front() == '[';
    // In [::1]:5055 the last colon follows the bracket and starts the port; in [::1] it follows
    // another colon, so there is none. Without brackets only a single colon separates: ::1 is all
    // host.
    const bool hasPort = colon != std::string_view::npos &&
                         (bracketed ? colon > 0 && _text[colon - 1] == ']' : _text.find(':') == colon);
    std::string_view host = hasPort ? _text.substr(0, colon) : _text;
    std::uint16_t port = _defaultPort.value_or(0);
    if (hasPort)
    {
        const std::string_view portText = _text.substr(colon + 1);
        unsigned value = 0;
        // Parsed into a wider type so that 70000 meets the range check and doesn't wrap to 4464.
        // Comparing end with the end of the text refuses 5055x.
        const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
        if (portText.empty() || error != std::errc() || end != portText.data() + portText.size() ||
            value > 65535)
        {
            return std::nullopt;
        }
        port = static_cast<std::uint16_t>(value);
    }
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
    {
        host = host.substr(1, host.size() - 2);
    }
    // Port 0 passes only when it was written and _anyPort allows it, so a listen address without a
    // port is refused. The bracket search catches unpaired ones, as in [::1 with no closing
    // bracket.
    if (host.empty() || (port == 0 && !(_anyPort && hasPort)) ||
        host.find_first_of(" []") != std::string_view::npos)
    {
        return std::nullopt;
    }
    return HostPort{std::string(host), port};
}

} // namespace

std::string HostPort::ToString() const
{
    // Brackets go back on a host with colons, so that Parse can split the result again.
    const bool ipv6 = host.find(':') != std::string::npos;
    return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

} // namespace Tessik::Rooms
