#pragma once

#include <string>

namespace Runtime
{

// What the game asks of the display; a display preset fills these in and the screen applies them.
struct DisplaySettings
{
    // Values of `sleepTimeout` with a meaning of their own; any other value is a number of seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    std::string title = "Tessik";
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool vsync = true;
    int refreshRate = 0;      // preferred refresh rate in full screen, 0 for the display's own
    int targetFrameRate = -1; // frames per second when vsync is off, -1 for as fast as possible
    int sleepTimeout = SystemSetting;
};

} // namespace Runtime
