// The main menu: mode buttons, board-size toggles, the play button, the options panel and the version.
#include "core/System/App/AppInfoDisplayBehaviour.h"
#include "core/System/Platform/SystemMetaData.h"
#include "core/System/Scene/Menu/UIButtonMainMenuNextPanelBehaviour.h"
#include "core/System/Scene/Menu/UICommonButtonLoadGameSceneBehaviour.h"
#include "core/System/Scene/Menu/UIMainMenuBehaviour.h"
#include "core/UI-Online/UIOnlineDisplayNameBehaviour.h"
#include "game/Engine/AI/AIDifficultyPreference.h"
#include "game/Engine/Preferences/PlayerNamesPreference.h"
#include "game/Engine/Preferences/TurnTimePreference.h"
#include "game/UI/Menus/UIBoardSizeSelectionBehaviour.h"
#include "game/UI/Menus/UIButtonGameSceneNameComposerBehaviour.h"
#include "game/UI/Menus/UIButtonOnlineLobbyBehaviour.h"
#include "game/UI/Menus/UIMainMenuOptionsPanelBehaviour.h"
#include "game/UI/Menus/UIMenuModeSelectionBehaviour.h"
#include "game/UI/Menus/UIMenuSceneNameComposerManager.h"
#include "game/UI/Menus/UITurnTimeOptionBehaviour.h"
#include "runtime/scene/SceneRegistry.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/ToggleGroup.h"
#include "scenes/GameModes.h"
#include "scenes/MenuKit.h"
#include "scenes/OnlineScenes.h"
#include "scenes/parts/EffectsMixer.h"
#include "scenes/parts/FullScreenToggle.h"
#include "scenes/parts/MixerVolumeSlider.h"
#include "scenes/parts/SceneParts.h"

#include <array>
#include <utility>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using namespace MenuKit;

// The panel builders lay out against this width. Rows of the mode panel start 80 in and end 80
// before the right edge, so the Play button is 560 - 160 = 400 wide.
constexpr float PanelWidth = 560;
constexpr float NamesButtonWidth = 100;
// A mode button that is not the chosen one: darker than the chosen one's accent.
const Runtime::Color OtherModeColor{0.20f, 0.27f, 0.40f, 1};

// A mode counts as present when the scene of its prefix and the first board size is registered;
// the other sizes are not asked about. The name must be joined exactly as the Play button joins
// it, prefix first, then size.
bool IsRegistered(Runtime::World& _world, const GameMode& _mode)
{
    return _world.Scenes().Registry().Contains(std::string(_mode.prefix) + std::string(BoardSizes[0]));
}

// A button that hides _from and shows _to.
void PanelButton(Runtime::GameObject& _parent, const char* _text, float _x, float _y, float _width,
                 Runtime::GameObject& _from, Runtime::GameObject& _to, Runtime::Color _color = Muted)
{
    // The behaviour sits on the button's own object and keeps plain pointers to both panels, so
    // both must exist before the button is made and live as long as it does. It is the one way
    // between panels here: each Back button is the same call with the two panels swapped.
    auto& next = MakeButton(_parent, _text, _x, _y, _width, 44, _color)
                     .Owner()
                     .AddComponent<Core::UI::UIButtonMainMenuNextPanelBehaviour>();
    next.previousPanel = &_from;
    next.nextPanel = &_to;
}

// Fills the panel from top to bottom with y as a running cursor: each block places itself at y and
// then moves it on. A new row therefore shifts everything below it, and the panel height given in
// BuildMainMenu has to leave room for the sum.
void BuildModesPanel(ComposedScene& _scene, Runtime::GameObject& _panel, Runtime::GameObject& _options,
                     Runtime::GameObject& _howToPlay, Runtime::GameObject& _names)
{
    Label(_panel, "Choose a game", 0, 20, PanelWidth, 40, 28);
    // One behaviour gathers the mode buttons with their markers and the size toggles. The loops
    // below fill its lists, so it is added before them.
    auto& selection = _panel.AddComponent<UI::UIMenuModeSelectionBehaviour>();
    selection.chosenColor = Accent;
    selection.otherColor = OtherModeColor;
    float y = 76;
    for (const auto& mode : GameModes)
    {
        // A mode without a registered scene still gets its row, but muted and not pressable, so
        // the layout is the same whichever modes are present.
        const bool registered = IsRegistered(_scene.world, mode);
        // Two people on one device name their seats beside their mode.
        const bool named = !mode.computer;
        // Makes room for the Names button within the same 400 units. A named mode gets 560 - 160 -
        // 108 = 292, its Names button starts at 80 + 292 + 8 = 380 and ends at 480, which is where
        // an unshared button ends too.
        const float width = PanelWidth - 160 - (named ? NamesButtonWidth + 8 : 0);
        auto& button = MakeButton(_panel, std::string(mode.label), 80, y, width, 48,
                                  registered ? OtherModeColor : Muted);
        if (named)
            PanelButton(_panel, "Names", 80 + width + 8, y + 2, NamesButtonWidth, _panel, _names);
        button.Interactable(registered);
        button.Owner().AddComponent<Core::UI::UIButtonGameSceneNameComposerBehaviour>().sceneNamePrefix =
            std::string(mode.prefix);
        // A gold bar in the left margin, from 62 to 72, that leaves 8 units before the button.
        // Starting 8 lower and being 32 high centres it on the 48 high button.
        auto& marker = Panel(_panel, "Chosen", 62, y + 8, 10, 32, Gold).Owner();
        // The entry holds pointers to the button and its marker, next to a copy of the prefix, so
        // both objects have to stay alive while the selection behaviour is in use.
        selection.modes.push_back({&button, std::string(mode.prefix), mode.smallBoardOnly, &marker});
        // 48 for the button and a gap of 10.
        y += 58;
    }

    Label(_panel, "Board", 80, y + 6, 100, 40, 22, Runtime::TextAnchor::MiddleLeft);
    // The group lives on a child object of its own, apart from the difficulty group further down,
    // so that choosing a board size does not switch off the computer's strength.
    auto& group = _panel.CreateChild("BoardSizes").AddComponent<Runtime::ToggleGroup>();
    float x = 190;
    for (const auto size : BoardSizes)
    {
        // The first size starts switched on. That has to agree with the scene name the Play button
        // starts with, which also uses the first size.
        auto& toggle = MakeToggle(_panel, std::string(size), x, y + 6, 140, size == BoardSizes[0]);
        toggle.Group(&group);
        // The size is given twice: to the toggle's own behaviour here and to the panel's selection
        // list on the next line. Both take it from the same loop value, so they cannot differ.
        toggle.Owner().AddComponent<UI::UIBoardSizeSelectionBehaviour>().boardSize = std::string(size);
        selection.sizes.push_back({&toggle, std::string(size)});
        x += 150;
    }
    y += 50;

    // The computer's strength in the modes against it, stored as soon as it is chosen; the perfect
    // opponent is a mode of its own.
    Label(_panel, "Computer", 80, y + 6, 110, 40, 22, Runtime::TextAnchor::MiddleLeft);
    auto& difficulties = _panel.CreateChild("Difficulties").AddComponent<Runtime::ToggleGroup>();
    // Read once while the panel is built; it decides only which toggle starts switched on.
    const Engine::AIDifficulty stored = Engine::AIDifficultyPreference::Stored();
    // Each toggle's left edge, as wide as its label needs.
    constexpr std::array<std::pair<Engine::AIDifficulty, float>, 3> Difficulties{
        {{Engine::AIDifficulty::Easy, 200},
         {Engine::AIDifficulty::Normal, 300},
         {Engine::AIDifficulty::Hard, 430}}};
    for (const auto& [difficulty, left] : Difficulties)
    {
        // A stored Perfect has no toggle in this row, so Normal is shown as chosen in its place.
        // The stored value itself stays Perfect until the player switches a toggle on.
        const bool chosen = difficulty == stored || (stored == Engine::AIDifficulty::Perfect &&
                                                     difficulty == Engine::AIDifficulty::Normal);
        auto& toggle =
            MakeToggle(_panel, std::string(Engine::AIDifficultyName(difficulty)), left, y + 6, 110, chosen);
        toggle.Group(&difficulties);
        // The listener is added after the starting state and the group are set, so building the
        // menu stores nothing. It copies the difficulty because it runs long after the loop's
        // variables are gone.
        toggle.onValueChanged.AddListener(
            [difficulty](bool _on)
            {
                // A change of choice touches two toggles, and the one going off reports false.
                // Only the one going on may store, or the old difficulty could overwrite the new
                // one.
                if (_on)
                {
                    Engine::AIDifficultyPreference::Store(difficulty);
                }
            });
    }
    y += 60;

    auto& play = MakeButton(_panel, "Play", 80, y, PanelWidth - 160, 56, Green);
    auto& load = play.Owner().AddComponent<Core::UI::UICommonButtonLoadGameSceneBehaviour>();
    load.uiController = _scene.uiController;
    // The name to load before any other choice is made: first mode, first size. BuildMainMenu
    // gives the same pair to the metadata and the prefix to the name composer, so a different
    // default has to be changed in all three places.
    load.sceneName = std::string(GameModes[0].prefix) + std::string(BoardSizes[0]);
    load.actionInput = "Submit";
    // An empty label under the button that the loading text can appear in. It starts 60 below the
    // top of the button, 4 units clear of its 56 high face.
    load.loadingText = &Label(_panel, "", 0, y + 60, PanelWidth, 30, 18);
    load.loadingString = "Loading...";
    // Covers the button and its loading label, 60 + 30, so the bottom row starts right below the
    // label.
    y += 90;

    // The middle button is wider: its label does not fit on one line in 128 units.
    PanelButton(_panel, "Options", 80, y, 120, _panel, _options);
    // The three buttons of this row share the 400 units with gaps of 8: 80 to 200, 208 to 352 and
    // 360 to 480. Widening one means moving its neighbours.
    PanelButton(_panel, "How to play", 208, y, 144, _panel, _howToPlay);
    // The lobby of the chosen board size: automatic matchmaking against a player on another device.
    auto& online = MakeButton(_panel, "Online", 360, y, 120, 44, Accent);
    auto& lobby = online.Owner().AddComponent<UI::UIButtonOnlineLobbyBehaviour>();
    lobby.uiController = _scene.uiController;
    // Both lobby names come from the function that also names the lobby registrations, so the
    // button and the scenes agree: the first size leads to "OnlineLobby", the second to its own
    // lobby.
    lobby.sceneName = OnlineLobbySceneName(BoardSizes[0]);
    lobby.largeBoardSize = std::string(BoardSizes[1]);
    lobby.largeBoardSceneName = OnlineLobbySceneName(BoardSizes[1]);
}

// The rules in a few lines, for a first game.
void BuildHowToPlayPanel(Runtime::GameObject& _panel, Runtime::GameObject& _modes)
{
    Label(_panel, "How to play", 0, 20, PanelWidth, 40, 28);
    // One label per entry, with no wrapping relied on: the indented third entry continues the
    // second. Six lines at steps of 32 from 80 end at 270. A seventh would end at 302 and touch
    // the Back button at 300, so it needs the button moved and the panel made higher.
    const char* lines[] = {
        "1. Take turns placing your pieces on free points.",
        "2. Once all pieces are placed, slide one of yours",
        "    along a line to the free point next to it.",
        "3. Make a row: 3 in a row on 3x3, 4 on 5x5.",
        "Press a piece, then a point: gold rings show",
        "where the piece may go.",
    };
    float y = 80;
    for (const char* line : lines)
    {
        Label(_panel, line, 40, y, PanelWidth - 80, 30, 19, Runtime::TextAnchor::MiddleLeft);
        y += 32;
    }
    PanelButton(_panel, "Back", 180, 300, 200, _panel, _modes, Accent);
}

// The online display name: a field with the current name, Change, and the outcome in words.
// A one-line text field at (_x, _y) with its frame, its text, caret and selection highlight.
Runtime::InputField& MakeTextField(Runtime::GameObject& _parent, const char* _name, float _x, float _y,
                                   float _width, std::size_t _limit)
{
    auto& frame = Panel(_parent, _name, _x, _y, _width, 44, {0.09f, 0.10f, 0.13f, 1});
    // The mask belongs on the frame because text, caret and highlight are all below it: a name
    // longer than the field is cut off at the frame instead of running over its neighbours.
    frame.Owner().AddComponent<Runtime::RectMask>();
    auto& field = frame.Owner().AddComponent<Runtime::InputField>();
    field.CharacterLimit(_limit);
    auto& text = Label(frame.Owner(), "", 10, 0, _width - 20, 44, 20, Runtime::TextAnchor::MiddleLeft);
    field.TextComponent(&text);
    // Caret and highlight are children of the text object, so their positions count from the text
    // and not from the frame. They get a rectangle but no place here; the field is handed both.
    auto& caret = text.Owner().CreateChild("Caret");
    caret.AddComponent<Runtime::RectTransform>();
    field.Caret(&caret.AddComponent<Runtime::Image>());
    auto& selection = text.Owner().CreateChild("Selection");
    selection.AddComponent<Runtime::RectTransform>();
    auto& highlight = selection.AddComponent<Runtime::Image>();
    highlight.Color({0.27f, 0.53f, 0.93f, 0.4f});
    field.SelectionHighlight(&highlight);
    return field;
}

void AddDisplayNameChange(Runtime::GameObject& _panel, float _y)
{
    Label(_panel, "Online name", 60, _y, 440, 28, 18, Runtime::TextAnchor::MiddleLeft).Color(Muted);
    auto& change = _panel.AddComponent<Core::UIOnline::UIOnlineDisplayNameBehaviour>();
    change.nameField = &MakeTextField(_panel, "DisplayName", 60, _y + 32, 300, 25);
    change.changeButton = &MakeButton(_panel, "Change", 370, _y + 32, 130, 44);
    change.statusText = &Label(_panel, "", 60, _y + 80, 440, 28, 16, Runtime::TextAnchor::MiddleLeft);
}

// The names of the two seats of the two-player mode, each stored as it is typed.
void BuildNamesPanel(Runtime::GameObject& _panel, Runtime::GameObject& _modes)
{
    Label(_panel, "Player names", 0, 20, PanelWidth, 40, 28);
    // The position in this array is the seat number: it picks the storage key, the name read and
    // the name written. Swapping the entries would show each stored name beside the other colour.
    const std::array<std::pair<const char*, Runtime::Color>, 2> seats{{{"Green", Green}, {"Red", Red}}};
    float y = 84;
    for (std::size_t seat = 0; seat < seats.size(); ++seat)
    {
        Label(_panel, seats[seat].first, 60, y, 110, 44, 22, Runtime::TextAnchor::MiddleLeft)
            .Color(seats[seat].second);
        auto& field = MakeTextField(_panel, Engine::PlayerNamesPreference::Keys[seat], 170, y, 330,
                                    Engine::PlayerNamesPreference::MaxLength);
        // The stored name goes in without a notification and before the listener exists, so
        // opening the menu writes nothing back.
        field.SetTextWithoutNotify(Engine::PlayerNamesPreference::Name(seat));
        // The seat is captured by value, since the loop counter is gone by the time somebody
        // types.
        field.onValueChanged.AddListener([seat](const std::string& _name)
                                         { Engine::PlayerNamesPreference::Name(seat, _name); });
        y += 60;
    }
    PanelButton(_panel, "Back", 180, 220, 200, _panel, _modes, Accent);
}

// The on and off states passed to the toggles are only starting values; no stored option is read
// in this function. The behaviours added here receive pointers to the controls and work on them
// from there.
void BuildOptionsPanel(Runtime::GameObject& _panel, Runtime::GameObject& _modes)
{
    Label(_panel, "Options", 0, 20, PanelWidth, 40, 28);
    auto& options = _panel.AddComponent<UI::UIMainMenuOptionsPanelBehaviour>();
    options.soundEfectToggle = &MakeToggle(_panel, "Sound effects", 50, 100, 230, true);
    options.backgroundSoundToggle = &MakeToggle(_panel, "Music", 50, 160, 230, true);
    // Beside each toggle, its volume.
    const auto addVolume =
        [&](const char* _name, float _y, std::shared_ptr<Runtime::AudioMixer> _mixer, const char* _parameter)
    {
        Runtime::Slider& slider = MakeSlider(_panel, _name, 290, _y, 220);
        auto& binding = slider.Owner().AddComponent<MixerVolumeSlider>();
        binding.slider = &slider;
        // The mixer comes in as a shared pointer by value and is moved on, so the binding takes
        // over that share without another count.
        binding.mixer = std::move(_mixer);
        binding.parameter = _parameter;
    };
    addVolume("Effects volume", 100, EffectsMixer(), EffectsVolumeKey);
    addVolume("Music volume", 160, MusicMixer(), MusicVolumeKey);

    Label(_panel, "Turn time", 30, 216, 110, 40, 22, Runtime::TextAnchor::MiddleLeft);
    auto& turnTime = _panel.AddComponent<UI::UITurnTimeOptionBehaviour>();
    auto& group = _panel.CreateChild("TurnTimes").AddComponent<Runtime::ToggleGroup>();
    float x = 150;
    for (const int seconds : Engine::TurnTimePreference::Choices)
    {
        // Zero stands for no limit and reads "Off"; any other choice shows its number, so 30 would
        // read "30 s".
        const std::string name = seconds == 0 ? "Off" : std::to_string(seconds) + " s";
        auto& toggle = MakeToggle(_panel, name, x, 216, 96, seconds == Engine::TurnTimePreference::Default);
        toggle.Group(&group);
        turnTime.choices.push_back({&toggle, seconds});
        // Toggles of 96 with a gap of 2. From 150 the fourth ends at 150 + 3 * 98 + 96 = 540,
        // inside the 560 wide panel; a fifth would run past its edge.
        x += 98;
    }
    auto& fullScreen = _panel.AddComponent<FullScreenToggle>();
    fullScreen.toggle = &MakeToggle(_panel, "Full screen", 50, 270, 230, false);
    options.showAdsToggle = &MakeToggle(_panel, "Show advertisements", 290, 270, 250, true);
    AddDisplayNameChange(_panel, 320);
    PanelButton(_panel, "Back", 180, 480, 200, _panel, _modes, Accent);
}

// Builds the scene from the root outwards. The engine root comes first because the later calls
// hang their objects on it or take its UI controller.
void BuildMainMenu(Runtime::World& _world)
{
    ComposedScene scene = AddEngineRoot(_world, SystemSetUp::GameWithResolution);
    AddOnlineRoot(scene);
    // The component is looked up below the root, so this must come after AddEngineRoot. Passing
    // true includes inactive objects in the search.
    auto* metaData = scene.root.GetComponentInChildren<Core::CoreSystem::SystemMetaData>(true);
    metaData->GameSceneName = std::string(GameModes[0].prefix) + std::string(BoardSizes[0]);
    auto& composer =
        scene.AddRegistered<UI::UIMenuSceneNameComposerManager>(scene.root.CreateChild("SceneName"));
    composer.sceneNamePrefix = std::string(GameModes[0].prefix);

    auto& canvas = AddCanvas(scene, "MainMenu");
    auto& background = canvas.Owner().CreateChild("Background");
    // Opaque and as large as the canvas, so it has to be created before the title and the panels,
    // which are drawn over it.
    background.AddComponent<Runtime::RectTransform>().Stretch();
    background.AddComponent<Runtime::Image>().Color(Background);
    auto& title = Label(canvas.Owner(), "Tessik", 0, 18, 1280, 70, 56);
    // Replaces the top-left place Label gave it. Anchored and pivoted at the top centre, the title
    // stays in the middle when the canvas is not 1280 wide.
    title.Owner().GetComponent<Runtime::RectTransform>()->Place({0.5f, 1}, {0, -18}, {800, 70}, {0.5f, 1});
    title.Color(Gold);

    // All four panels are made before any is filled, because their buttons point at each other:
    // the modes panel needs the other three, and each of those needs the modes panel for its Back
    // button. They share the centre of the canvas, so only one should show at a time.
    auto& modes = CentredPanel(canvas.Owner(), "Modes", PanelWidth, 560).Owner();
    auto& options = CentredPanel(canvas.Owner(), "Options", PanelWidth, 550).Owner();
    auto& howToPlay = CentredPanel(canvas.Owner(), "HowToPlay", PanelWidth, 370).Owner();
    auto& names = CentredPanel(canvas.Owner(), "Names", PanelWidth, 290).Owner();
    BuildModesPanel(scene, modes, options, howToPlay, names);
    BuildOptionsPanel(options, modes);
    BuildHowToPlayPanel(howToPlay, modes);
    BuildNamesPanel(names, modes);
    auto& menu = canvas.Owner().AddComponent<Core::UI::UIMainMenuBehaviour>();
    // The modes panel is the one to start with; the list holds the others. A new panel has to be
    // added to the list as well as get its button.
    menu.defaultPanel = &modes;
    menu.panels = {&options, &howToPlay, &names};

    AddOnlineStatus(scene, canvas.Owner());
    AddAds(scene, AdsPlacement::MainMenu);

    auto& version = canvas.Owner().CreateChild("Version");
    // Anchored to the bottom left corner, 16 to the right and 12 up. This calls the rectangle
    // directly, so y grows upwards, unlike in the MenuKit helpers.
    version.AddComponent<Runtime::RectTransform>().Place({0, 0}, {16, 12}, {300, 28}, {0, 0});
    auto& versionText = version.AddComponent<Runtime::TextLabel>();
    versionText.FontSize(16);
    versionText.Color(SubtleText);
    version.AddComponent<Core::Engine::AppInfoDisplayBehaviour>().versionText = &versionText;

    AddMusic(scene);
}

// Constructed at program start-up, which ties the name to the builder; the function is passed on
// here, not called. The online screens load the menu by this same constant.
const Runtime::SceneRegistration mainMenu(MainMenuSceneName, BuildMainMenu);

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
