#pragma once

#include "core/System/Display/HeadlessScreen.h"
#include "core/System/Display/IScreen.h"

namespace Quorvel::Game::Tessik::Platform
{

// The system set-up's view of the engine's screen: it reads the display SDL reports and applies
// presets to the game's window. Headless and off-screen runs have no window to change, so there it
// keeps the requests like a HeadlessScreen.
class RuntimeScreen : public Core::CoreSystem::IScreen
{
public:
    Core::CoreSystem::ScreenResolution CurrentResolution() const override;
    std::vector<Core::CoreSystem::ScreenResolution> SupportedResolutions() const override;
    void VSync(bool _on) override;
    void TargetFrameRate(int _framesPerSecond) override;
    void SetResolution(int _width, int _height, bool _fullScreen, int _preferredRefreshRate) override;
    void SleepTimeout(int _seconds) override;

    // Points the system set-up at this screen and fills in the device facts from SDL; once per run.
    static void Install();

private:
    Core::CoreSystem::HeadlessScreen fallback;
};

} // namespace Quorvel::Game::Tessik::Platform
