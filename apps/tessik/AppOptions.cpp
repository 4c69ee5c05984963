#include "apps/tessik/AppOptions.h"

#include "apps/tessik/RoomServiceAddress.h"

#include <charconv>
#include <stdexcept>

namespace Tessik
{

namespace
{

std::uint64_t PositiveCount(std::string_view text)
{
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0)
        throw std::invalid_argument("needs a positive whole number, got '" + std::string(text) + "'");
    return value;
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
    commandLine.AddValue("--screenshot", "FILE", "write frame N (of --frames, default 1) as a PNG",
                         [this](std::string_view value)
                         {
                             if (value.empty())
                                 throw std::invalid_argument("needs a file name");
                             screenshot = std::string(value);
                         });
    commandLine.AddValue(
        "--rooms", "HOST:PORT",
        "the room service for online play (else $TESSIK_ROOMS, the stored setting, 127.0.0.1:5055)",
        [this](std::string_view value)
        {
            if (!RoomServiceAddress::Parse(value))
                throw std::invalid_argument("needs HOST:PORT, got '" + std::string(value) + "'");
            rooms = std::string(value);
        });
}

} // namespace Tessik
