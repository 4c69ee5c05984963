#pragma once

#include "runtime/render/DisplayInfo.h"
#include "runtime/render/DisplaySettings.h"

namespace Runtime
{

// The display as the game's set-up code sees it: the facts presets choose from, and the settings
// they apply (resolution, full screen, vertical sync, target frame rate, sleep timeout). The
// settings go to the screen frames are drawn on; in a headless run there is none, so they are kept
// and read back as set, and the facts describe a 1280 x 720 desktop.
class DisplayDevice
{
public:
    enum class DeviceType
    {
        Unknown,
        Handheld,
        Console,
        Desktop,
    };

    static DisplayInfo Info();
    static DeviceType Type();
    static bool SupportsTouch();

    static const DisplaySettings& Settings();
    static void Resolution(int _width, int _height, bool _fullScreen, int _preferredRefreshRate = 0);
    static void VSync(bool _on);
    static void TargetFrameRate(int _framesPerSecond);
    // DisplaySettings::NeverSleep, DisplaySettings::SystemSetting, or seconds.
    static void SleepTimeout(int _seconds);

private:
    static DisplaySettings& Headless();
};

} // namespace Runtime
