#include "apps/tessik/GameRun.h"

#include "apps/tessik/AutoplayReport.h"
#include "apps/tessik/OnlineAutoplay.h"
#include "apps/tessik/QuitSignals.h"
#include "apps/tessik/RoomServiceAddress.h"
#include "apps/tessik/StartScene.h"
#include "runtime/events/EventCallback.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/object/World.h"

#include <cstdio>

namespace Tessik
{

int RunGame(const AppOptions& options, Runtime::Clock& clock, Runtime::FramePresenter* presenter,
            Runtime::InputSource* input)
{
    // Before the world, so that it outlives every component that talks to it.
    const RoomServiceInstallation roomService(RoomServiceAddress::Resolve(options.rooms), options.lanListen,
                                              options.lanBeacon);
    Runtime::World world;
    // A scene that fails (a part it needs is missing) has said why in the log. Headless runs are checks,
    // so they stop with exit code 1; a player gets the main menu, unless that is what failed.
    bool failed = false;
    Runtime::EventCallback<Runtime::SceneFailedEventArgs> onSceneFailed{
        [&](Runtime::EventSender, Runtime::SceneFailedEventArgs& _args)
        {
            if (options.headless || _args.scene.name == AppOptions::defaultScene)
            {
                failed = true;
                world.RequestQuit();
            }
            else
                world.Scenes().LoadScene(AppOptions::defaultScene);
        }};
    world.Scenes().SceneFailedEvent.Subscribe(onSceneFailed);
    if (!StartScene(world, options.scene))
        return 1;
    if (options.autoplay && !StartAutoplay(world, options.lan))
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
    return failed || OnlineAutoplay::Failed() ? 1 : 0;
}

} // namespace Tessik
