/*
 * Answers questions about the display and applies its settings through whichever screen is
 * attached to RenderSystem. Info, Settings and the setters look that screen up again on each call,
 * so attaching or detaching one changes where the next call goes. With no screen attached, the
 * setters write to one shared DisplaySettings, which Settings then returns. Nothing here copies
 * those values to a screen attached later.
 */
#include "runtime/render/DisplayDevice.h"

#include "runtime/render/RenderSystem.h"
#include "runtime/render/Screen.h"

#include <SDL.h>
#include <stdexcept>
#include <string_view>

namespace Runtime
{

DisplaySettings& DisplayDevice::Headless()
{
    // Built from the DisplaySettings defaults on first use and kept until the program ends, so
    // references handed out by Settings stay valid.
    static DisplaySettings settings;
    return settings;
}

DisplayInfo DisplayDevice::Info()
{
    if (const Screen* screen = RenderSystem::AttachedScreen())
        return screen->Display();
    DisplayInfo info;
    // Fixed facts, independent of the headless settings: after Resolution(800, 600, false), Info
    // still reports 1280 x 720 at 60.
    info.current = {1280, 720, 60};
    info.supported.push_back(info.current);
    info.graphicsDeviceName = "none";
    return info;
}

DisplayDevice::DeviceType DisplayDevice::Type()
{
    const std::string_view platform = SDL_GetPlatform();
    if (platform == "Android" || platform == "iOS")
        return DeviceType::Handheld;
    if (platform == "Linux" || platform == "Windows" || platform == "Mac OS X" || platform == "FreeBSD")
        return DeviceType::Desktop;
    return DeviceType::Unknown;
}

bool DisplayDevice::SupportsTouch()
{
    return SDL_GetNumTouchDevices() > 0;
}

const DisplaySettings& DisplayDevice::Settings()
{
    const Screen* screen = RenderSystem::AttachedScreen();
    return screen != nullptr ? screen->Settings() : Headless();
}

void DisplayDevice::Resolution(int _width, int _height, bool _fullScreen, int _preferredRefreshRate)
{
    if (Screen* screen = RenderSystem::AttachedScreen())
    {
        screen->Resolution(_width, _height, _fullScreen, _preferredRefreshRate);
        return;
    }
    // The same check as in Screen::Resolution, so a bad size throws with or without a screen. It
    // comes before the first write, which leaves the old settings whole.
    if (_width < 1 || _height < 1)
        throw std::invalid_argument("Screen resolution must be at least 1 x 1");
    Headless().width = _width;
    Headless().height = _height;
    Headless().fullScreen = _fullScreen;
    Headless().refreshRate = _preferredRefreshRate;
}

void DisplayDevice::VSync(bool _on)
{
    if (Screen* screen = RenderSystem::AttachedScreen())
        screen->VSync(_on);
    else
        Headless().vsync = _on;
}

void DisplayDevice::TargetFrameRate(int _framesPerSecond)
{
    if (Screen* screen = RenderSystem::AttachedScreen())
        screen->TargetFrameRate(_framesPerSecond);
    else
        Headless().targetFrameRate = _framesPerSecond;
}

void DisplayDevice::SleepTimeout(int _seconds)
{
    if (Screen* screen = RenderSystem::AttachedScreen())
        screen->SleepTimeout(_seconds);
    else
        Headless().sleepTimeout = _seconds;
}

} // namespace Runtime
