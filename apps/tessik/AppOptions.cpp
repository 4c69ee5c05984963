/*
 * Turns command-line text into the fields of AppOptions. Declare registers each switch with a
 * reference to a bool and each value with a parser that checks the text before storing it, so a
 * rejected value throws std::invalid_argument and leaves its field as it was. The parsers capture
 * this and the switches refer to members, so the AppOptions object has to stay alive at the same
 * address until the last Parse on that CommandLine. Counts and sizes are stored as numbers, while
 * addresses are only checked here and kept as text.
 */
#include "apps/tessik/AppOptions.h"

#include "apps/tessik/RoomServiceAddress.h"
#include "core/Online/Multiplayer/Lan/LanPlay.h"
#include "core/Online/PlayFab/Client/BackendLocation.h"

#include <charconv>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace Tessik
{

using Quorvel::Core::Online::Multiplayer::LanSettings;

namespace
{

// from_chars skips no spaces and accepts no sign for an unsigned type, so " 5", "+5" and "-5" are
// all errors rather than 5.
std::uint64_t PositiveCount(std::string_view text)
{
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check catches trailing characters: "12a" reads as 12 but stops at the 'a'. Empty
    // text and a number too big for 64 bits both set error.
    if (error != std::errc() || end != text.data() + text.size() || value == 0)
        throw std::invalid_argument("needs a positive whole number, got '" + std::string(text) + "'");
    return value;
}

// "WxH", each side from 320 to 8192 pixels.
std::pair<int, int> Size(std::string_view text)
{
    const auto bad = [&]
    {
        return std::invalid_argument("needs WIDTHxHEIGHT from 320x320 to 8192x8192, got '" +
                                     std::string(text) + "'");
    };
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        throw bad();
    int sides[2] = {0, 0};
    // Splits at the first 'x' only: "1280x720" gives "1280" and "720", while "1280x720x2" leaves
    // "720x2", which fails the end check in the loop.
    const std::string_view parts[2] = {text.substr(0, cross), text.substr(cross + 1)};
    for (int i = 0; i < 2; ++i)
    {
        auto [end, error] = std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), sides[i]);
        if (error != std::errc() || end != parts[i].data() + parts[i].size() || sides[i] < 320 ||
            sides[i] > 8192)
            throw bad();
    }
    return {sides[0], sides[1]};
}

} // namespace

void AppOptions::Declare(CommandLine& commandLine)
{
    commandLine.AddSwitch("--headless", "no window or sound; simulated clock, as fast as possible", headless);
    commandLine.AddSwitch("--autoplay",
                          "the computer plays every local seat; prints the moves and the result", autoplay);
    commandLine.AddValue("--scene", "NAME", "start in this scene (default MainMenu)",
                         [this](std::string_view value)
                         {
                             if (value.empty())
                                 throw std::invalid_argument("needs a scene name");
                             scene = std::string(value);
                         });
    commandLine.AddValue("--frames", "N", "stop after N frames",
                         [this](std::string_view value) { frames = PositiveCount(value); });
    // Both sides are assigned only after Size has accepted both, so "800x100" changes neither
    // width nor height.
    commandLine.AddValue("--size", "WxH",
                         "the window's size at start (fitted to the display) or the screenshot's",
                         [this](std::string_view value) { std::tie(width, height) = Size(value); });
    commandLine.AddValue("--screenshot", "FILE", "write frame N (of --frames, default 1) as a PNG",
                         [this](std::string_view value)
                         {
                             if (value.empty())
                                 throw std::invalid_argument("needs a file name");
                             screenshot = std::string(value);
                         });
    commandLine.AddValue("--backend", "URL",
                         "the account backend: embedded (default) or http://HOST:PORT; also TESSIK_BACKEND",
                         [this](std::string_view value)
                         {
                             Quorvel::Core::Online::BackendLocation::Check(value);
                             backend = std::string(value);
                         });
    commandLine.AddValue(
        "--rooms", "HOST:PORT",
        "the room service for online play (else $TESSIK_ROOMS, the stored setting, 127.0.0.1:5055)",
        [this](std::string_view value)
        {
            // The parsed address is used only as a test. The text is stored, and RunGame passes it
            // to RoomServiceAddress::Resolve later.
            if (!RoomServiceAddress::Parse(value))
                throw std::invalid_argument("needs HOST:PORT, got '" + std::string(value) + "'");
            rooms = std::string(value);
        });
    commandLine.AddValue("--lan", "host|found|HOST[:PORT]",
                         "with --autoplay from a lobby: host on this computer, join the first game a "
                         "beacon announces, or join that address",
                         [this](std::string_view value)
                         {
                             // The two words are compared first and exactly, so a computer named
                             // "host" can only be given with a port, as "host:5056". A default
                             // LanSettings supplies the port for an address that has none.
                             if (value != "host" && value != "found" &&
                                 !Rooms::HostPort::Parse(value, LanSettings{}.listen.port))
                                 throw std::invalid_argument("needs host, found or HOST[:PORT], got '" +
                                                             std::string(value) + "'");
                             lan = std::string(value);
                         });
    // Shared by the two options below. Each parser captures a copy, because this local is gone by
    // the time Parse runs them.
    const auto numericHostPort = [](std::string_view value)
    {
        if (!Rooms::HostPort::ParseListen(value))
            throw std::invalid_argument("needs ADDRESS:PORT with a numeric address, got '" +
                                        std::string(value) + "'");
        return std::string(value);
    };
    commandLine.AddValue(
        "--lan-listen", "ADDRESS:PORT",
        "where a game hosted on this computer listens (default 0.0.0.0:5056; port 0 picks one)",
        [this, numericHostPort](std::string_view value) { lanListen = numericHostPort(value); });
    commandLine.AddValue("--lan-beacon", "ADDRESS:PORT",
                         "where hosted games are announced and heard (default 255.255.255.255:5057, every "
                         "network; a loopback address keeps them on this computer)",
                         [this, numericHostPort](std::string_view value)
                         { lanBeacon = numericHostPort(value); });
}

} // namespace Tessik
