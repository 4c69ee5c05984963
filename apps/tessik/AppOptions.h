#pragma once

#include "apps/command-line/CommandLine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tessik
{

// What the command line asked for. A new mode adds its fields here and declares its options in
// Declare (AppOptions.cpp).
struct AppOptions
{
    static constexpr const char* defaultScene = "MainMenu";

    bool headless = false;
    bool autoplay = false;
    std::string scene = defaultScene;
    std::optional<std::uint64_t> frames;
    std::string screenshot; // PNG path; with --headless the frames are drawn off-screen
    int width = 1280;       // of the window when it starts (fitted to the display), or of the image
    int height = 720;
    std::string backend; // "embedded" or http://HOST:PORT; empty: the environment's or the stored one
    std::string rooms;   // HOST:PORT of the room service; empty: the environment, the stored one, the default
    // With --autoplay from a lobby, play on the local network: "host", "found" (the first game a beacon
    // announces) or HOST[:PORT] to join; empty: the room service.
    std::string lan;
    std::string lanListen; // HOST:PORT a hosted game listens on; empty: every address, port 5056
    std::string lanBeacon; // HOST:PORT beacons go to and are heard on; empty: broadcast, port 5057

    void Declare(CommandLine& commandLine);
};

} // namespace Tessik
