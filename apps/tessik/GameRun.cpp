#include "apps/tessik/GameRun.h"

#include "apps/tessik/AutoplayReport.h"
#include "apps/tessik/OnlineAutoplay.h"
#include "apps/tessik/RoomServiceAddress.h"
#include "apps/tessik/StartScene.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/object/World.h"

#include <cstdio>

namespace Tessik
{

int RunGame(const AppOptions& options, Runtime::Clock& clock, Runtime::FramePresenter* presenter,
            Runtime::InputSource* input)
{
    // Before the world, so that it outlives every component that talks to it.
    const RoomServiceInstallation roomService(RoomServiceAddress::Resolve(options.rooms));
    Runtime::World world;
    if (!StartScene(world, options.scene))
        return 1;
    if (options.autoplay && !StartAutoplay(world))
        return 1;
    Runtime::FrameLoop loop(world, clock);
    loop.SetPresenter(presenter);
    loop.SetInputSource(input);
    std::uint64_t frames = loop.Run(options.frames);
    std::printf("tessik: ran %llu frames\n", static_cast<unsigned long long>(frames));
    return OnlineAutoplay::Failed() ? 1 : 0;
}

} // namespace Tessik
