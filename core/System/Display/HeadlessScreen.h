#pragma once

#include "core/System/Display/IScreen.h"

namespace Quorvel::Core::CoreSystem
{

// A screen with no display behind it: it reports the display it is given and keeps what it is
// asked to apply, so headless runs go through the same set-up and tests can read the outcome.
class HeadlessScreen : public IScreen
{
public:
    ScreenResolution display{1280, 720, 60};
    std::vector<ScreenResolution> supported{{1280, 720, 60}};

    bool vsync = true;
    int targetFrameRate = -1;
    ScreenResolution resolution{};
    bool fullScreen = false;
    int sleepTimeout = -2;

    ScreenResolution CurrentResolution() const override { return display; }
    std::vector<ScreenResolution> SupportedResolutions() const override { return supported; }
    void VSync(bool _on) override { vsync = _on; }
    void TargetFrameRate(int _framesPerSecond) override { targetFrameRate = _framesPerSecond; }
    void SetResolution(int _width, int _height, bool _fullScreen, int _preferredRefreshRate) override
    {
        resolution = {_width, _height, _preferredRefreshRate};
        fullScreen = _fullScreen;
    }
    void SleepTimeout(int _seconds) override { sleepTimeout = _seconds; }
};

} // namespace Quorvel::Core::CoreSystem
