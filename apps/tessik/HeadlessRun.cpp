#include "apps/tessik/HeadlessRun.h"

#include "apps/tessik/StartScene.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"

#include <cstdio>

namespace Tessik
{

int RunHeadless(const AppOptions& options)
{
    Runtime::World world;
    if (!StartScene(world, options.scene))
        return 1;
    Runtime::SimulatedClock clock;
    Runtime::FrameLoop loop(world, clock);
    std::uint64_t frames = loop.Run(options.frames);
    std::printf("tessik: ran %llu frames headless\n", static_cast<unsigned long long>(frames));
    return 0;
}

} // namespace Tessik
