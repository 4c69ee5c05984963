/*
 * Drives menu widgets in a small test world and checks what they leave behind: the scene name
 * composed from a mode button and a board-size toggle, and the sound preferences that an options
 * panel shows and stores. The fixture gives the shared preference store a folder of its own and
 * empties both again afterwards. A test creates its objects inside Build, keeps raw pointers to
 * them, and then clicks or toggles them as a player would.
 */
#include "core/System/Platform/SystemMetaData.h"
#include "game/Engine/Preferences/PlayerPrefManager.h"
#include "game/Engine/Preferences/PlayerPrefs.h"
#include "game/UI/Menus/UIBoardSizeSelectionBehaviour.h"
#include "game/UI/Menus/UIButtonGameSceneNameComposerBehaviour.h"
#include "game/UI/Menus/UIMainMenuOptionsPanelBehaviour.h"
#include "runtime/ui/ToggleGroup.h"
#include "tests/core/CoreTestWorld.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace Quorvel::Game::Tessik::Tests
{
namespace
{

struct MenuSelectionTest : ::testing::Test
{
    // The members are already built when this body runs, so the world exists before the store is
    // pointed at the folder. Objects that read preferences therefore belong in a test's Build, not
    // in a member initialiser.
    MenuSelectionTest()
    {
        // Process ids get reused, so a folder of the same name may be left from a run that never
        // reached the destructor. Removing a folder that does not exist is no error.
        std::filesystem::remove_all(folder);
        Engine::PlayerPrefs::UseFolder(folder);
    }
    ~MenuSelectionTest() override
    {
        // This body runs before the members are destroyed, so the world's objects are still alive
        // while the store is emptied. Save comes before the removal, so that whatever it writes
        // goes away with the folder.
        Engine::PlayerPrefs::Store().DeleteAll();
        Engine::PlayerPrefs::Store().Save();
        std::filesystem::remove_all(folder);
    }

    // One folder per test process: CTest runs each test as its own process, in parallel, and other
    // checkouts may run the same test at the same time.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   (std::string("tessik-menu-test-") + std::to_string(::getpid()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Core::Tests::CoreTestWorld test;
};

TEST_F(MenuSelectionTest, ModeButtonsAndSizeTogglesComposeTheGameScene)
{
    Core::CoreSystem::SystemMetaData* system = nullptr;
    std::vector<Runtime::Toggle*> sizes;
    std::vector<Core::UI::UIButtonGameSceneNameComposerBehaviour*> modes;
    test.Build(
        [&]
        {
            auto& menu = test.world.CreateGameObject("Menu");
            system = &menu.AddComponent<Core::CoreSystem::SystemMetaData>();
            menu.AddComponent<UI::UIMenuSceneNameComposerManager>();
            auto& group = menu.AddComponent<Runtime::ToggleGroup>();
            for (const char* size : {"5x5", "3x3"}) // created in another order than shown
            {
                auto& toggle = menu.CreateChild(size).AddComponent<Runtime::Toggle>();
                toggle.Group(&group);
                toggle.Owner().AddComponent<UI::UIBoardSizeSelectionBehaviour>().boardSize = size;
                sizes.push_back(&toggle);
            }
            for (const char* prefix : {"TwoPlayers", "Session"})
            {
                auto& mode = menu.CreateChild(prefix);
                mode.AddComponent<Runtime::Button>();
                modes.push_back(&mode.AddComponent<Core::UI::UIButtonGameSceneNameComposerBehaviour>());
                modes.back()->sceneNamePrefix = prefix;
            }
        });
    // The test never assigns a mode's button field; the behaviour must have filled it by the time
    // these frames are over, as the next line clicks through it.
    test.Frames();
    modes[0]->button->OnPointerClick();
    sizes[1]->IsOn(true);
    EXPECT_EQ(system->GameSceneName, "TwoPlayers3x3");
    modes[1]->button->OnPointerClick();
    EXPECT_EQ(system->GameSceneName, "Session3x3") << "a new prefix takes the size that is on";
    sizes[0]->IsOn(true);
    EXPECT_EQ(system->GameSceneName, "Session5x5");
}

TEST_F(MenuSelectionTest, OptionsPanelShowsAndWritesTheStoredPreferences)
{
    Engine::PlayerPrefs::Store().SetInt("BackgroundSoundEnabled", 0);
    Runtime::GameObject* panel = nullptr;
    Runtime::Toggle* effects = nullptr;
    Runtime::Toggle* music = nullptr;
    Engine::PlayerPrefManager* prefs = nullptr;
    test.Build(
        [&]
        {
            prefs = &test.world.CreateGameObject("Prefs").AddComponent<Engine::PlayerPrefManager>();
            panel = &test.world.CreateGameObject("Options");
            // Kept inactive while the two toggle fields are filled in, so that the panel is
            // switched on only once it is fully wired.
            panel->SetActive(false);
            effects = &panel->CreateChild("Effects").AddComponent<Runtime::Toggle>();
            music = &panel->CreateChild("Music").AddComponent<Runtime::Toggle>();
            // Set to the opposite of the stored 0, so the EXPECT_FALSE below passes only if
            // showing the panel really copied the preference into the toggle.
            music->IsOn(true);
            auto& options = panel->AddComponent<UI::UIMainMenuOptionsPanelBehaviour>();
            options.soundEfectToggle = effects;
            options.backgroundSoundToggle = music;
        });
    panel->SetActive(true);
    EXPECT_TRUE(effects->IsOn()) << "on by default";
    EXPECT_FALSE(music->IsOn());
    effects->IsOn(false);
    music->IsOn(true);
    EXPECT_FALSE(prefs->SoundEffectEnabled());
    EXPECT_TRUE(prefs->BackgroundSoundEnabled());
}

} // namespace
} // namespace Quorvel::Game::Tessik::Tests
