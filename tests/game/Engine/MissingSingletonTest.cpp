#include "game/Engine/Input/PlayerSelectionBehaviour.h"
#include "game/Engine/Players/PlayerController.h"
#include "runtime/events/EventCallback.h"
#include "runtime/log/LogCapture.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Quorvel::Game::Tessik::Engine
{
namespace
{

// A scene built in the wrong order: a player's selection behaviour with no board controller to listen
// to. It used to dereference the missing instance; now the scene fails with one message naming it, and
// the fallback scene loads.
TEST(MissingSingletonTest, ASceneWithoutTheBoardControllerFailsWithOneMessageAndTheFallbackLoads)
{
    Runtime::SceneRegistry registry;
    registry.Register("Menu", [](Runtime::World& w) { w.CreateGameObject("menu"); });
    registry.Register(
        "NoBoard",
        [](Runtime::World& w)
        {
            auto& controller = w.CreateGameObject("Player").AddComponent<PlayerController>();
            w.CreateGameObject("Selection").AddComponent<PlayerSelectionBehaviour>().playerController =
                &controller;
        });
    Runtime::World world{registry};
    Runtime::EventCallback<Runtime::SceneFailedEventArgs> fallBack{
        [&](Runtime::EventSender, Runtime::SceneFailedEventArgs&) { world.Scenes().LoadScene("Menu"); }};
    world.Scenes().SceneFailedEvent.Subscribe(fallBack);
    Runtime::SimulatedClock clock;
    Runtime::FrameLoop loop(world, clock);
    Runtime::LogCapture capture;

    world.Scenes().LoadScene("NoBoard");
    world.Scenes().ApplyPendingLoad();
    loop.RunFrame();

    const auto entries = capture.Entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const Runtime::LogEntry& e)
                            { return e.message.find("missing") != std::string::npos; }),
              1);
    EXPECT_TRUE(capture.Contains(Runtime::LogLevel::Error,
                                 "Scene 'NoBoard' failed to load: PlayerSelectionBehaviour.Awake: "
                                 "LevelPropsTileController is missing from the scene"));
    EXPECT_EQ(world.Scenes().ActiveScene().name, "Menu");
    EXPECT_EQ(world.Find("Selection"), nullptr);
}

} // namespace
} // namespace Quorvel::Game::Tessik::Engine
