#include "apps/tessik/OffScreenRun.h"

#include "apps/tessik/StartScene.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"
#include "runtime/render/Screen.h"
#include "runtime/render/SdlPresenter.h"

#include <cstdio>

namespace Tessik
{

int RunOffScreen(const AppOptions& options)
{
    Runtime::AudioDevice audio(true);
    Runtime::Screen screen(Runtime::ScreenMode::OffScreen, Runtime::DisplaySettings{});
    Runtime::SdlPresenter presenter(screen);
    const std::uint64_t frames = options.frames.value_or(1);
    presenter.ScreenshotAtFrame(options.screenshot, frames);

    Runtime::World world;
    world.Screen() = {screen.Width(), screen.Height()};
    if (!StartScene(world, options.scene))
        return 1;
    Runtime::SimulatedClock clock;
    Runtime::FrameLoop loop(world, clock);
    loop.SetPresenter(&presenter);
    const std::uint64_t ran = loop.Run(frames);
    if (!presenter.ScreenshotWritten())
    {
        std::fprintf(stderr, "tessik: no screenshot written to %s (the scene stopped after %llu frames)\n",
                     options.screenshot.c_str(), static_cast<unsigned long long>(ran));
        return 1;
    }
    std::printf("tessik: ran %llu frames off-screen; screenshot %s\n", static_cast<unsigned long long>(ran),
                options.screenshot.c_str());
    return 0;
}

} // namespace Tessik
