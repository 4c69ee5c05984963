#include "apps/tessik/GameRun.h"

#include "apps/tessik/AutoplayReport.h"
#include "apps/tessik/QuitSignals.h"
#include "apps/tessik/StartScene.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/object/World.h"

#include <cstdio>

namespace Tessik
{

int RunGame(const AppOptions& options, Runtime::Clock& clock, Runtime::FramePresenter* presenter,
            Runtime::InputSource* input)
{
    Runtime::World world;
    if (!StartScene(world, options.scene))
        return 1;
    if (options.autoplay && !StartAutoplay(world))
        return 1;
    Runtime::FrameLoop loop(world, clock);
    loop.SetPresenter(presenter);
    loop.SetInputSource(input);
    std::uint64_t frames = 0;
    while (!world.QuitRequested() && (!options.frames || frames < *options.frames))
    {
        loop.RunFrame();
        ++frames;
        if (QuitSignals::Received())
            world.RequestQuit();
    }
    std::printf("tessik: ran %llu frames\n", static_cast<unsigned long long>(frames));
    return 0;
}

} // namespace Tessik
