/*
 * Checks that one scene manager survives scene loads, records them and sends Escape back to the
 * menu. Both registered scenes create a manager of their own, as a real scene would, so each load
 * after the first brings a duplicate that has to go.
 */
#include "core/System/Scene/GlobalSceneManager.h"

#include "tests/core/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace Quorvel::Core::Tests
{
namespace
{

using CoreSystem::GlobalSceneManager;
using Runtime::KeyCode;

struct GlobalSceneManagerTest : ::testing::Test
{
    GlobalSceneManagerTest()
    {
        for (const char* name : {"MainMenu", "Versus3x3"})
        {
            test.scenes.Register(name,
                                 [this](Runtime::World& _world)
                                 {
                                     auto& manager =
                                         _world.CreateGameObject("Global").AddComponent<GlobalSceneManager>();
                                     // Read when a scene is loaded, not when it is registered, so
                                     // a test can change escapeName up to its first Load.
                                     manager.inputEscapeName = escapeName;
                                 });
        }
    }

    void Load(const char* _scene)
    {
        test.world.Scenes().LoadScene(_scene);
        test.Frames();
    }

    void PressEscape()
    {
        test.world.Input().PressKey(KeyCode::Escape);
        test.Frames(); // the manager sees the key and asks for the menu
        // Without the release, a second PressEscape would find the key still held and not count as
        // a new press.
        test.world.Input().ReleaseKey(KeyCode::Escape);
        test.Frames();
    }

    CoreTestWorld test;
    std::string escapeName = "Escape";
};

TEST_F(GlobalSceneManagerTest, EscapeReturnsToTheMenuFromAnyOtherSceneAndHistoryKeepsEveryLoad)
{
    Load("MainMenu");
    PressEscape();
    EXPECT_EQ(test.world.Scenes().ActiveScene().name, "MainMenu");

    Load("Versus3x3");
    EXPECT_EQ(test.world.Scenes().ActiveScene().name, "Versus3x3");
    PressEscape();
    EXPECT_EQ(test.world.Scenes().ActiveScene().name, "MainMenu");

    auto* manager = GlobalSceneManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Three loads, three entries: Escape pressed in MainMenu itself adds none, while the return
    // from Versus3x3 does.
    EXPECT_EQ(manager->SceneHistory(), (std::vector<std::string>{"MainMenu", "Versus3x3", "MainMenu"}));
    EXPECT_EQ(test.world.FindObjectsOfType<GlobalSceneManager>().size(), 1u) << "later copies go";
}

TEST_F(GlobalSceneManagerTest, AnUnknownEscapeAxisWarnsAndDisablesEscape)
{
    // Must precede Load, because the surviving manager takes its axis name from the scene that
    // creates it.
    escapeName = "Back";
    Load("Versus3x3");
    EXPECT_FALSE(GlobalSceneManager::Instance()->ValidInputKey());
    EXPECT_TRUE(test.log.Contains(Runtime::LogLevel::Warning, "Escape Input Key not setup"));
    PressEscape();
    EXPECT_EQ(test.world.Scenes().ActiveScene().name, "Versus3x3");
}

} // namespace
} // namespace Quorvel::Core::Tests
