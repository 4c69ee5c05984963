/*
 * Runs the menu behaviours in a simulated world: buttons that load a scene, a notice that hides
 * itself and a pause menu that drives the game state. The fixture builds the engine objects and a
 * UI controller once, and each test adds its own menu object through test.Build. Clicks and key
 * presses take effect over the frames that follow, so the tests run frames before they look at the
 * active scene, the visibility or the state.
 */
#include "core/Engine/Common/MVCBase/UIController.h"
#include "core/System/Platform/SystemMetaData.h"
#include "core/System/Scene/Menu/UICommonButtonLoadGameSceneBehaviour.h"
#include "core/System/Scene/Menu/UIGameMenuPauseMenuBehaviour.h"
#include "core/System/Scene/Menu/UIGameTimedMenuBehaviour.h"
#include "tests/core/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace Quorvel::Core::Tests
{
namespace
{

using Engine::GameState;

struct MenuBehavioursTest : ::testing::Test
{
    MenuBehavioursTest()
    {
        for (const char* name : {"Chosen", "Fallback"})
        {
            // Empty scenes are enough, since only the name of the active scene is checked.
            test.scenes.Register(name, [](Runtime::World&) {});
        }
        test.Build(
            [&]
            {
                engine = std::make_unique<EngineObjects>(test.world);
                uiController = &test.world.CreateGameObject("UI").AddComponent<Engine::UIController>();
                // Kept across the loads the buttons make.
                test.world.DontDestroyOnLoad(engine->engineManager->Owner());
                test.world.DontDestroyOnLoad(uiController->Owner());
            });
        test.Frames();
    }

    // Creates a button with its load behaviour and points the fixture's button at it. A scene load
    // takes the object away, so a test that clicks again must call this again first.
    UI::UICommonButtonLoadGameSceneBehaviour& LoadButton()
    {
        UI::UICommonButtonLoadGameSceneBehaviour* behaviour = nullptr;
        test.Build(
            [&]
            {
                auto& object = test.world.CreateGameObject("Play");
                button = &object.AddComponent<Runtime::Button>();
                behaviour = &object.AddComponent<UI::UICommonButtonLoadGameSceneBehaviour>();
                behaviour->uiController = uiController;
                behaviour->sceneName = "Fallback";
                behaviour->actionInput = "Submit";
            });
        return *behaviour;
    }

    const std::string& ActiveScene() { return test.world.Scenes().ActiveScene().name; }

    CoreTestWorld test;
    // Declared after test, so it is destroyed first, while the world still exists.
    std::unique_ptr<EngineObjects> engine;
    Engine::UIController* uiController = nullptr;
    Runtime::Button* button = nullptr;
};

TEST_F(MenuBehavioursTest, GameSceneButtonLoadsTheChosenSceneOrItsOwn)
{
    LoadButton();
    button->OnPointerClick();
    test.Frames();
    EXPECT_EQ(ActiveScene(), "Fallback") << "no SystemMetaData";

    LoadButton();
    test.Build(
        [&]
        {
            // A GameSceneName in the metadata wins over the button's own sceneName, which is used
            // only as the fallback.
            test.world.CreateGameObject("System").AddComponent<CoreSystem::SystemMetaData>().GameSceneName =
                "Chosen";
        });
    button->OnPointerClick();
    test.Frames();
    EXPECT_EQ(ActiveScene(), "Chosen");
}

TEST_F(MenuBehavioursTest, ActionInputWorksOnlyAfterTheDelay)
{
    LoadButton();
    test.world.Input().PressKey(Runtime::KeyCode::Return); // held from the moment the button shows
    // The held key is ignored at 0.75 s and has worked by 1.25 s, after five frames, so the delay
    // ends in between. No second press is needed.
    test.Frames(3);                                        // 0.75 s
    EXPECT_EQ(ActiveScene(), "");
    test.Frames(2);
    EXPECT_EQ(ActiveScene(), "Fallback");
}

TEST_F(MenuBehavioursTest, TimedMenuHidesAfterItsTimeEachTimeItIsShown)
{
    UI::UIGameTimedMenuBehaviour* menu = nullptr;
    test.Build(
        [&]
        {
            menu = &test.world.CreateGameObject("Notice").AddComponent<UI::UIGameTimedMenuBehaviour>();
            menu->uiController = uiController;
        });
    // Hiding only deactivates the object, so this reference stays valid and can show the notice
    // again.
    auto& notice = menu->Owner();
    // At a quarter second per frame, 11 frames give 2.75 s and the twelfth reaches 3 s, when the
    // notice hides.
    test.Frames(11); // 2.75 s
    EXPECT_TRUE(notice.ActiveSelf());
    test.Frames(1);
    EXPECT_FALSE(notice.ActiveSelf());

    notice.SetActive(true);
    test.Frames(11);
    EXPECT_TRUE(notice.ActiveSelf()) << "the count-down restarted";
    test.Frames(1);
    EXPECT_FALSE(notice.ActiveSelf());
}

TEST_F(MenuBehavioursTest, PauseMenuPausesUntilOkAndNeverRestartsAnEndedGame)
{
    Runtime::GameObject* pauseMenu = nullptr;
    Runtime::Button* ok = nullptr;
    test.Build(
        [&]
        {
            pauseMenu = &test.world.CreateGameObject("Pause");
            // Deactivated before the behaviour is added, so that creating the menu does not pause
            // the game; the state is still Started after the next frames.
            pauseMenu->SetActive(false);
            ok = &pauseMenu->CreateChild("OK").AddComponent<Runtime::Button>();
            pauseMenu->AddComponent<UI::UIGameMenuPauseMenuBehaviour>().okButton = ok;
        });
    auto& state = *engine->gameStateManager;
    test.Frames();
    ASSERT_EQ(state.State(), GameState::Started);

    // Showing the menu is what pauses: the state becomes Paused and the time scale 0, until OK
    // hides the menu and restores both.
    pauseMenu->SetActive(true);
    test.Frames();
    EXPECT_EQ(state.State(), GameState::Paused);
    EXPECT_EQ(test.world.Time().TimeScale(), 0);

    ok->OnPointerClick();
    test.Frames();
    EXPECT_FALSE(pauseMenu->ActiveSelf());
    EXPECT_EQ(state.State(), GameState::Started);
    EXPECT_EQ(test.world.Time().TimeScale(), 1);

    // Opening and closing the menu after the end must neither pause nor resume: the state stays
    // Ended and the time scale 1.
    state.SetState(GameState::Ended);
    test.Frames();
    pauseMenu->SetActive(true);
    test.Frames();
    ok->OnPointerClick();
    test.Frames();
    EXPECT_EQ(state.State(), GameState::Ended);
    EXPECT_EQ(test.world.Time().TimeScale(), 1);
}

} // namespace
} // namespace Quorvel::Core::Tests
