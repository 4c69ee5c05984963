#include "apps/tessik/WindowedRun.h"

#include "apps/tessik/StartScene.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/input/sdl/SdlInputPump.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/RealClock.h"
#include "runtime/object/World.h"
#include "runtime/render/Screen.h"
#include "runtime/render/SdlPresenter.h"

#include <cstdio>
#include <memory>

namespace Tessik
{

int RunWindowed(const AppOptions& options)
{
    std::unique_ptr<Runtime::Screen> screen;
    try
    {
        screen = std::make_unique<Runtime::Screen>(Runtime::ScreenMode::Window, Runtime::DisplaySettings{});
    }
    catch (const Runtime::DisplayUnavailable& error)
    {
        std::fprintf(stderr, "tessik: %s\n", error.what());
        return 1;
    }
    Runtime::AudioDevice audio(false);
    Runtime::SdlPresenter presenter(*screen);
    if (!options.screenshot.empty())
        presenter.ScreenshotAtFrame(options.screenshot, options.frames.value_or(1));

    Runtime::World world;
    world.Screen() = {screen->Width(), screen->Height()};
    Runtime::SdlInputPump input(world.Input(), world.Screen());
    if (!StartScene(world, options.scene))
        return 1;
    Runtime::RealClock clock;
    Runtime::FrameLoop loop(world, clock);
    loop.SetPresenter(&presenter);
    loop.SetInputSource(&input);
    loop.Run(options.frames);
    return 0;
}

} // namespace Tessik
