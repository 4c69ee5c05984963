#pragma once

#include <vector>

namespace Quorvel::Core::CoreSystem
{

struct ScreenResolution
{
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    friend bool operator==(const ScreenResolution&, const ScreenResolution&) = default;
};

// The screen as the display presets and the engine manager see it. The app hands in one backed by
// its window; headless runs and tests use a HeadlessScreen.
class IScreen
{
public:
    virtual ~IScreen() = default;

    // The main display's current mode and the modes it supports, in the order the display lists them.
    virtual ScreenResolution CurrentResolution() const = 0;
    virtual std::vector<ScreenResolution> SupportedResolutions() const = 0;

    virtual void VSync(bool _on) = 0;
    virtual void TargetFrameRate(int _framesPerSecond) = 0;
    virtual void SetResolution(int _width, int _height, bool _fullScreen, int _preferredRefreshRate) = 0;
    // Seconds before the display may sleep; -1 never, -2 the system's setting.
    virtual void SleepTimeout(int _seconds) = 0;
};

} // namespace Quorvel::Core::CoreSystem
