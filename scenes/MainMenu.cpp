// The main menu: mode buttons, board-size toggles, the play button, the options panel and the version.
#include "core/System/App/AppInfoDisplayBehaviour.h"
#include "core/System/Platform/SystemMetaData.h"
#include "core/System/Scene/Menu/UIButtonMainMenuNextPanelBehaviour.h"
#include "core/System/Scene/Menu/UICommonButtonLoadGameSceneBehaviour.h"
#include "core/System/Scene/Menu/UIMainMenuBehaviour.h"
#include "game/Engine/AI/AIDifficultyPreference.h"
#include "game/UI/Menus/UIBoardSizeSelectionBehaviour.h"
#include "game/UI/Menus/UIButtonGameSceneNameComposerBehaviour.h"
#include "game/UI/Menus/UIMainMenuOptionsPanelBehaviour.h"
#include "game/UI/Menus/UIMenuSceneNameComposerManager.h"
#include "runtime/scene/SceneRegistry.h"
#include "runtime/ui/ToggleGroup.h"
#include "scenes/GameModes.h"
#include "scenes/MenuKit.h"
#include "scenes/parts/SceneParts.h"

#include <array>
#include <utility>
#include <vector>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using namespace MenuKit;

constexpr float PanelWidth = 560;

bool IsRegistered(Runtime::World& _world, const GameMode& _mode)
{
    return _world.Scenes().Registry().Contains(std::string(_mode.prefix) + std::string(BoardSizes[0]));
}

void BuildModesPanel(ComposedScene& _scene, Runtime::GameObject& _panel, Runtime::GameObject& _options)
{
    Label(_panel, "Choose a game", 0, 20, PanelWidth, 40, 28);
    float y = 76;
    std::vector<std::pair<Runtime::Button*, bool>> modeButtons; // with the mode's small-board-only flag
    for (const auto& mode : GameModes)
    {
        auto& button = MakeButton(_panel, std::string(mode.label), 80, y, PanelWidth - 160, 48,
                                  IsRegistered(_scene.world, mode) ? Accent : Muted);
        button.Interactable(IsRegistered(_scene.world, mode));
        button.Owner().AddComponent<Core::UI::UIButtonGameSceneNameComposerBehaviour>().sceneNamePrefix =
            std::string(mode.prefix);
        modeButtons.emplace_back(&button, mode.smallBoardOnly);
        y += 58;
    }

    Label(_panel, "Board", 80, y + 6, 100, 40, 22, Runtime::TextAnchor::MiddleLeft);
    auto& group = _panel.CreateChild("BoardSizes").AddComponent<Runtime::ToggleGroup>();
    float x = 190;
    std::vector<Runtime::Toggle*> sizeToggles;
    for (const auto size : BoardSizes)
    {
        auto& toggle = MakeToggle(_panel, std::string(size), x, y + 6, 140, size == BoardSizes[0]);
        toggle.Group(&group);
        toggle.Owner().AddComponent<UI::UIBoardSizeSelectionBehaviour>().boardSize = std::string(size);
        sizeToggles.push_back(&toggle);
        x += 150;
    }
    y += 50;

    // The computer's strength in the modes against it, stored as soon as it is chosen; the perfect
    // opponent is a mode of its own.
    Label(_panel, "Computer", 80, y + 6, 110, 40, 22, Runtime::TextAnchor::MiddleLeft);
    auto& difficulties = _panel.CreateChild("Difficulties").AddComponent<Runtime::ToggleGroup>();
    const Engine::AIDifficulty stored = Engine::AIDifficultyPreference::Stored();
    // Each toggle's left edge, as wide as its label needs.
    constexpr std::array<std::pair<Engine::AIDifficulty, float>, 3> Difficulties{
        {{Engine::AIDifficulty::Easy, 200},
         {Engine::AIDifficulty::Normal, 300},
         {Engine::AIDifficulty::Hard, 430}}};
    for (const auto& [difficulty, left] : Difficulties)
    {
        const bool chosen = difficulty == stored || (stored == Engine::AIDifficulty::Perfect &&
                                                     difficulty == Engine::AIDifficulty::Normal);
        auto& toggle =
            MakeToggle(_panel, std::string(Engine::AIDifficultyName(difficulty)), left, y + 6, 110, chosen);
        toggle.Group(&difficulties);
        toggle.onValueChanged.AddListener(
            [difficulty](bool _on)
            {
                if (_on)
                {
                    Engine::AIDifficultyPreference::Store(difficulty);
                }
            });
    }
    // A small-board mode has no scene on the larger boards: its button turns the small board on and
    // locks the others, so Play never asks for a scene that does not exist; any other mode unlocks them.
    for (const auto& [button, smallBoardOnly] : modeButtons)
    {
        button->onClick.AddListener(
            [sizeToggles, smallBoardOnly = smallBoardOnly]
            {
                if (smallBoardOnly)
                {
                    sizeToggles.front()->IsOn(true);
                }
                for (std::size_t i = 1; i < sizeToggles.size(); ++i)
                {
                    sizeToggles[i]->Interactable(!smallBoardOnly);
                }
            });
    }
    y += 60;

    auto& play = MakeButton(_panel, "Play", 80, y, PanelWidth - 160, 56, Green);
    auto& load = play.Owner().AddComponent<Core::UI::UICommonButtonLoadGameSceneBehaviour>();
    load.uiController = _scene.uiController;
    load.sceneName = std::string(GameModes[0].prefix) + std::string(BoardSizes[0]);
    load.actionInput = "Submit";
    load.loadingText = &Label(_panel, "", 0, y + 60, PanelWidth, 30, 18);
    load.loadingString = "Loading...";
    y += 90;

    auto& optionsButton = MakeButton(_panel, "Options", 80, y, 190, 44, Muted);
    auto& next = optionsButton.Owner().AddComponent<Core::UI::UIButtonMainMenuNextPanelBehaviour>();
    next.previousPanel = &_panel;
    next.nextPanel = &_options;
    // Online play arrives with the room service and sign-in.
    MakeButton(_panel, "Online", PanelWidth - 270, y, 190, 44, Muted).Interactable(false);
}

void BuildOptionsPanel(Runtime::GameObject& _panel, Runtime::GameObject& _modes)
{
    Label(_panel, "Options", 0, 20, PanelWidth, 40, 28);
    auto& options = _panel.AddComponent<UI::UIMainMenuOptionsPanelBehaviour>();
    options.soundEfectToggle = &MakeToggle(_panel, "Sound effects", 150, 100, 300, true);
    options.backgroundSoundToggle = &MakeToggle(_panel, "Music", 150, 160, 300, true);
    auto& back = MakeButton(_panel, "Back", 180, 260, 200, 48);
    auto& next = back.Owner().AddComponent<Core::UI::UIButtonMainMenuNextPanelBehaviour>();
    next.previousPanel = &_panel;
    next.nextPanel = &_modes;
}

void BuildMainMenu(Runtime::World& _world)
{
    ComposedScene scene = AddEngineRoot(_world, SystemSetUp::GameWithResolution);
    auto* metaData = scene.root.GetComponentInChildren<Core::CoreSystem::SystemMetaData>(true);
    metaData->GameSceneName = std::string(GameModes[0].prefix) + std::string(BoardSizes[0]);
    auto& composer =
        scene.AddRegistered<UI::UIMenuSceneNameComposerManager>(scene.root.CreateChild("SceneName"));
    composer.sceneNamePrefix = std::string(GameModes[0].prefix);

    auto& canvas = AddCanvas(scene, "MainMenu");
    auto& background = canvas.Owner().CreateChild("Background");
    background.AddComponent<Runtime::RectTransform>().Stretch();
    background.AddComponent<Runtime::Image>().Color(Background);
    auto& title = Label(canvas.Owner(), "Tessik", 0, 18, 1280, 70, 56);
    title.Owner().GetComponent<Runtime::RectTransform>()->Place({0.5f, 1}, {0, -18}, {800, 70}, {0.5f, 1});
    title.Color(Gold);

    auto& modes = CentredPanel(canvas.Owner(), "Modes", PanelWidth, 560).Owner();
    auto& options = CentredPanel(canvas.Owner(), "Options", PanelWidth, 360).Owner();
    BuildModesPanel(scene, modes, options);
    BuildOptionsPanel(options, modes);
    auto& menu = canvas.Owner().AddComponent<Core::UI::UIMainMenuBehaviour>();
    menu.defaultPanel = &modes;
    menu.panels = {&options};

    auto& version = canvas.Owner().CreateChild("Version");
    version.AddComponent<Runtime::RectTransform>().Place({0, 0}, {16, 12}, {300, 28}, {0, 0});
    auto& versionText = version.AddComponent<Runtime::TextLabel>();
    versionText.FontSize(16);
    versionText.Color(Muted);
    version.AddComponent<Core::Engine::AppInfoDisplayBehaviour>().versionText = &versionText;

    AddMusic(scene);
}

const Runtime::SceneRegistration mainMenu(MainMenuSceneName, BuildMainMenu);

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
