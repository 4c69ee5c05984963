/*
 * Assembles a playable round for one menu mode: a base versus or computer scene is built first,
 * then a session, statistics, sound, HUD, result panel and pause menu are layered on it.
 * GameModeSettings turns a mode and board size into the settings, and GameModeSceneBuilder reads
 * them to decide which pieces to add. The pieces are joined by raw pointers to the two player
 * controllers, which exist only once the base scene is built, so the build steps run in a fixed
 * order. The mixer and the session assets are function-local statics, so scenes built one after
 * another share the same objects.
 */
#include "scenes/GameModeScene.h"

#include "core/Engine/Stats/PlayerOneStatsManager.h"
#include "core/Engine/Stats/PlayerTwoStatsManager.h"
#include "core/Engine/Stats/StatElapseTime.h"
#include "core/System/Scene/Menu/UIButtonMainMenuNextPanelBehaviour.h"
#include "core/System/Scene/Menu/UICommonButtonLoadSceneBehaviour.h"
#include "core/System/Scene/Menu/UIGameMenuPauseMenuBehaviour.h"
#include "game/Engine/Audio/AudioSfxManager.h"
#include "game/Engine/Game/Session/SessionController.h"
#include "game/Engine/Game/Session/SessionFrameStatsBehaviour.h"
#include "game/Engine/Game/Session/SessionManager.h"
#include "game/Engine/Game/Session/StatCurrentGameWin.h"
#include "game/Engine/Game/Session/StatSessionWins.h"
#include "game/Engine/Players/PlayerAIManager.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerOneManager.h"
#include "game/Engine/Players/PlayerTwoManager.h"
#include "game/UI/HUD/UIHUDIllegalMoveBehaviour.h"
#include "game/UI/HUD/UIHUDPlayerNameBehaviour.h"
#include "game/UI/HUD/UIHUDPlayerScoreBehaviour.h"
#include "game/UI/HUD/UIHUDPlayerTurnBehaviour.h"
#include "game/UI/HUD/UIHUDPlayerTurnTimer.h"
#include "game/UI/HUD/UIHUDSessionTimerBehaviour.h"
#include "game/UI/Panels/UIGameOverArcadeBehaviour.h"
#include "game/UI/Panels/UIGamePhaseMenuBehaviour.h"
#include "game/UI/Panels/UIGameSessionRoundCompletedBehaviour.h"
#include "runtime/audio/AudioMixer.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/MixerGroup.h"
#include "scenes/ComputerScene.h"
#include "scenes/GameModes.h"
#include "scenes/MenuKit.h"
#include "scenes/OfflineScene.h"
#include "scenes/VersusStatusLabel.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using namespace MenuKit;
using Runtime::GameObject;
using Runtime::TextAnchor;

// One mixer for every effect of every scene, so the preference applies wherever a sound plays.
std::shared_ptr<Runtime::AudioMixer> EffectsMixer()
{
    // Created on the first call and kept until the program ends. The volume is exposed inside the
    // initialiser, so no caller can get the mixer before that is done.
    static const auto mixer = []
    {
        auto created = std::make_shared<Runtime::AudioMixer>("Effects");
        created->ExposeVolume("MasterVolume", "Master");
        return created;
    }();
    return mixer;
}

// The result can be null. Build tests it for the status label but dereferences it at once for the
// player managers, which the base scene must therefore contain.
template <class T> T* Find(Runtime::World& _world)
{
    return _world.FindObjectOfType<T>(true);
}

// Searches from the object that owns the manager, so the controller has to sit on that object or
// below it. The result is dereferenced unchecked: a player without a controller breaks the
// precondition.
Engine::PlayerController& ControllerOf(Core::Engine::ManagerBase& _playerManager)
{
    return *_playerManager.Owner().GetComponentInChildren<Engine::PlayerController>(true);
}

// Lives only for one Build call. It keeps references to the scene and settings, so both must
// outlive it, and its pointer members are filled in step by step as Build proceeds.
class GameModeSceneBuilder
{
public:
    GameModeSceneBuilder(OfflineScene& _scene, const GameModeSceneSettings& _settings)
        : scene(_scene), world(_scene.world), settings(_settings)
    {
    }

    // The order matters: the players come from the base scene, BuildStats and BuildHud need both
    // player pointers, and BuildPauseMenu needs the canvas that BuildHud stores.
    void Build()
    {
        if (settings.computerOpponent)
        {
            BuildComputerScene(world, {settings.round, settings.aiSettings, settings.opponent});
        }
        else
        {
            BuildVersusScene(world, settings.round);
        }
        // The HUD below stands in for the builder's plain status line.
        if (auto* status = Find<VersusStatusLabel>(world))
        {
            status->Owner().SetActive(false);
        }
        // Player one has the same manager type in both modes, while player two's depends on the
        // opponent, so this test must agree with the one that chose the base scene.
        playerOne = &ControllerOf(*Find<Engine::PlayerOneManager>(world));
        playerTwo = settings.computerOpponent ? &ControllerOf(*Find<Engine::PlayerAIManager>(world))
                                              : &ControllerOf(*Find<Engine::PlayerTwoManager>(world));
        BuildSession();
        BuildStats<Core::Engine::PlayerOneStatsManager>("PlayerOneStats", *playerOne);
        BuildStats<Core::Engine::PlayerTwoStatsManager>("PlayerTwoStats", *playerTwo);
        // Runs after the base scene, so that scene's audio sources are there to be found, and
        // before AddMusic, so a source added for the music is not put on the effects mixer.
        BuildAudio();
        BuildHud();
        // Just one of the two result panels is built, so a scene never holds both.
        settings.sessionRounds ? BuildRoundCompleted() : BuildGameOver();
        BuildPauseMenu();
        scene.AddMusic();
    }

private:
    // The manager receives a pointer to the session asset, not a copy, so scenes of the same kind
    // work on one configuration.
    void BuildSession()
    {
        auto& session = scene.root.CreateChild("Session");
        session.AddComponent<Engine::SessionController>();
        auto& manager = session.AddComponent<Engine::SessionManager>();
        manager.updateManager = &scene.updateManager;
        manager.sessionConfig = settings.session;
        // Single rounds count wins while the same scene is replayed and start afresh from the menu.
        manager.resetSessionOnSceneChange = !settings.sessionRounds;
        session.AddComponent<Engine::SessionFrameStatsBehaviour>();
    }

    // Puts the manager of type TStats on a holder object and each statistic on a child of its own.
    // It is called once per player with a different manager type, which keeps the two sets apart.
    template <class TStats> void BuildStats(const char* _name, Engine::PlayerController& _player)
    {
        auto& stats = scene.root.CreateChild(_name);
        stats.AddComponent<TStats>();
        // The statistic's type appears only in the return type and cannot be deduced, hence the
        // explicit operator() calls below. Returning the new component lets a caller set the
        // fields that only some statistics have.
        auto add = [&]<class TStat>(const char* _statName, const char* _displayName) -> TStat&
        {
            auto& stat = stats.CreateChild(_statName).AddComponent<TStat>();
            // Links the child back to the holder, which carries the manager added above.
            stat.statsManagerGameObject = &stats;
            stat.Name(_statName);
            stat.DisplayName(_displayName);
            return stat;
        };
        // Elapsed time belongs to no player, so this is the one statistic without a controller.
        add.template operator()<Core::Engine::StatElapseTime>("GameTime", "Game Time");
        add.template operator()<Engine::StatCurrentGameWin>("CurrentGameWin", "Win").playerController =
            &_player;
        add.template operator()<Engine::StatSessionWins>("SessionWins", "Session Wins").playerController =
            &_player;
    }

    void BuildAudio()
    {
        // The mixer is static, so its master group outlasts the scene whose sources are pointed at
        // it.
        auto& effects = EffectsMixer()->Master();
        for (auto* source : world.FindObjectsOfType<Runtime::AudioSource>(true))
        {
            source->OutputAudioMixerGroup(&effects);
        }
        // Created after the loop, so this source is not routed there; its manager is handed the
        // mixer instead.
        auto& sfx = scene.root.CreateChild("AudioSfx");
        sfx.AddComponent<Runtime::AudioSource>();
        auto& manager = sfx.AddComponent<Engine::AudioSfxManager>();
        manager.updateManager = &scene.updateManager;
        manager.soundEfectMixer = EffectsMixer();
    }

    // Three behaviours share the banner object and follow the same player. Label positions are
    // relative to the banner: the score column starts at 200 and is 90 wide, leaving 10 units free
    // in the 300.
    void BuildPlayerBanner(GameObject& _hud, Engine::PlayerController& _player, float _x,
                           Runtime::Color _color)
    {
        auto& banner = Panel(_hud, "Banner", _x, 12, 300, 96, Muted);
        auto& name = banner.Owner().AddComponent<UI::UIHUDPlayerNameBehaviour>();
        name.uiController = &scene.uiController;
        name.playerController = &_player;
        name.nameText = &Label(banner.Owner(), "", 16, 6, 200, 40, 28, TextAnchor::MiddleLeft);
        name.nameText->Color(_color);

        auto& score = banner.Owner().AddComponent<UI::UIHUDPlayerScoreBehaviour>();
        score.playerController = &_player;
        Label(banner.Owner(), "Wins", 200, 6, 90, 24, 16, TextAnchor::MiddleRight);
        score.scoreValueText = &Label(banner.Owner(), "0", 200, 28, 90, 36, 30, TextAnchor::MiddleRight);

        // Kept in a variable because the turn behaviour takes the label's object, while the name
        // and score behaviours take the label itself.
        auto& turnText = Label(banner.Owner(), "Your turn", 16, 52, 200, 32, 20, TextAnchor::MiddleLeft);
        turnText.Color(Gold);
        auto& turn = banner.Owner().AddComponent<UI::UIHUDPlayerTurnBehaviour>();
        turn.playerController = &_player;
        turn.backgroundBanner = &banner;
        turn.turnText = &turnText.Owner();
        turn.playerTurnColor = {0.22f, 0.30f, 0.46f, 1};
    }

    void BuildHud()
    {
        auto& hud = scene.AddCanvas("HUD").Owner();
        BuildPlayerBanner(hud, *playerOne, 12, Green);
        auto& right = hud.CreateChild("Right");
        // The container begins 324 units left of the canvas's right edge. With the banner at 12
        // and 300 wide, 12 units remain on the right, mirroring the left banner's margin.
        right.AddComponent<Runtime::RectTransform>().Place({1, 1}, {-324, 0}, {324, 120}, {0, 1});
        BuildPlayerBanner(right, *playerTwo, 12, Red);

        auto& timers = hud.CreateChild("Timers");
        timers.AddComponent<Runtime::RectTransform>().Place({0.5f, 1}, {0, -12}, {300, 96}, {0.5f, 1});
        auto& turnTimer = timers.CreateChild("TurnTimer");
        Place(turnTimer, 0, 0, 300, 48);
        turnTimer.AddComponent<UI::UIHUDPlayerTurnTimer>().timerText =
            &Label(turnTimer, "", 0, 0, 300, 48, 34);
        // Single rounds have no count-down to show. In a session the second row starts at 50,
        // below the 48-unit turn timer, and ends at 90, inside the 96-unit container.
        if (settings.sessionRounds)
        {
            auto& sessionTimer = timers.CreateChild("SessionTimer");
            Place(sessionTimer, 0, 50, 300, 40);
            Label(sessionTimer, "Session", 0, 0, 140, 40, 18, TextAnchor::MiddleRight);
            sessionTimer.AddComponent<UI::UIHUDSessionTimerBehaviour>().timerText =
                &Label(sessionTimer, "", 150, 0, 150, 40, 24, TextAnchor::MiddleLeft);
        }

        // Both notices take the same 520 by 56 rectangle at the bottom centre instead of stacking.
        auto& notices = hud.CreateChild("Notices");
        notices.AddComponent<Runtime::RectTransform>().Place({0.5f, 0}, {0, 24}, {520, 56}, {0.5f, 0});
        auto& illegal = Panel(notices, "IllegalMove", 0, 0, 520, 56, Red).Owner();
        Label(illegal, "Illegal move", 0, 0, 520, 56, 26);
        illegal.AddComponent<UI::UIHUDIllegalMoveBehaviour>().uiController = &scene.uiController;
        auto& phase = Panel(notices, "Phase", 0, 0, 520, 56, Accent).Owner();
        auto& phaseMenu = phase.AddComponent<UI::UIGamePhaseMenuBehaviour>();
        phaseMenu.uiController = &scene.uiController;
        phaseMenu.activeTime = 2;
        phaseMenu.phaseText = &Label(phase, "", 0, 0, 520, 56, 26);
        // Kept for BuildPauseMenu, which places its opening button on this canvas.
        hudCanvas = &hud;
    }

    // The scene name is only stored on the button's behaviour here, so it must be a name that is
    // registered by the time the button is pressed.
    Runtime::Button& LoadButton(GameObject& _panel, const char* _text, float _x, float _y,
                                const std::string& _scene)
    {
        auto& button = MakeButton(_panel, _text, _x, _y, 200, 52);
        auto& load = button.Owner().AddComponent<Core::UI::UICommonButtonLoadSceneBehaviour>();
        load.uiController = &scene.uiController;
        load.sceneName = _scene;
        return button;
    }

    // The pointers are passed by reference and assigned here, since both callers declare them
    // uninitialised. The last row ends at 176 + 36 = 212, so callers place their own content below
    // that.
    void BuildResultTexts(GameObject& _panel, Runtime::TextLabel*& _winner, Runtime::TextLabel*& _kind,
                          Runtime::TextLabel*& _moves, Runtime::TextLabel*& _time)
    {
        _winner = &Label(_panel, "", 0, 24, 520, 56, 40);
        _winner->Color(Gold);
        _kind = &Label(_panel, "", 0, 92, 520, 36, 24);
        _moves = &Label(_panel, "", 0, 134, 520, 36, 24);
        _time = &Label(_panel, "", 0, 176, 520, 36, 24);
    }

    // The controller sits on the canvas and the behaviour on the panel beneath it, joined by
    // gameOverController.
    void BuildGameOver()
    {
        auto& canvas = scene.AddCanvas("GameOver", 1).Owner();
        auto& controller = canvas.AddComponent<UI::UIGameOverController>();
        auto& panel = CentredPanel(canvas, "GameOverPanel", 520, 320).Owner();
        auto& gameOver = panel.AddComponent<UI::UIGameOverArcadeBehaviour>();
        gameOver.gameOverController = &controller;
        Runtime::TextLabel *winner, *kind, *moves, *time;
        BuildResultTexts(panel, winner, kind, moves, time);
        gameOver.textWinner = winner;
        gameOver.textTypeLineWinner = kind;
        gameOver.moveCountText = moves;
        gameOver.textGameTime = time;
        // Play Again names the scene being built, so sceneName must match its registration. Two
        // 200-wide buttons at 40 and 280 leave equal gaps of 40 across the 520 panel.
        LoadButton(panel, "Play Again", 40, 236, settings.sceneName);
        LoadButton(panel, "Main Menu", 280, 236, MainMenuSceneName);
    }

    // Has no buttons: the behaviour gets the display time and this scene's own name, so the next
    // round is played on the same board and mode.
    void BuildRoundCompleted()
    {
        auto& canvas = scene.AddCanvas("RoundCompleted", 1).Owner();
        auto& panel = CentredPanel(canvas, "RoundCompletedPanel", 520, 280).Owner();
        auto& completed = panel.AddComponent<UI::UIGameSessionRoundCompletedBehaviour>();
        completed.uiController = &scene.uiController;
        completed.activeTime = 3;
        completed.SceneName = settings.sceneName;
        Runtime::TextLabel *winner, *kind, *moves, *time;
        BuildResultTexts(panel, winner, kind, moves, time);
        completed.textWinner = winner;
        completed.textWinnerAlignmentType = kind;
        completed.moveCountText = moves;
        completed.textGameTime = time;
        Label(panel, "Next round...", 0, 226, 520, 36, 20).Color(Muted);
    }

    // Must follow BuildHud, because hudCanvas is null until then.
    void BuildPauseMenu()
    {
        auto& canvas = scene.AddCanvas("PauseMenu", 2).Owner();
        auto& pause = canvas.CreateChild("Pause");
        pause.AddComponent<Runtime::RectTransform>().Stretch();
        pause.AddComponent<Runtime::Image>().Color({0, 0, 0, 0.55f});
        auto& panel = CentredPanel(pause, "PausePanel", 420, 260).Owner();
        Label(panel, "Paused", 0, 24, 420, 56, 40);
        auto& ok = MakeButton(panel, "OK", 110, 104, 200, 52, Green);
        LoadButton(panel, "Main Menu", 110, 170, MainMenuSceneName);
        pause.AddComponent<Core::UI::UIGameMenuPauseMenuBehaviour>().okButton = &ok;
        // Hidden only after its contents are built and wired; the button below refers to it as its
        // next panel.
        pause.SetActive(false);

        // Placed on the HUD canvas because a button inside the inactive pause object could not be
        // pressed.
        auto& open = MakeButton(*hudCanvas, "II", 0, 0, 56, 48, Muted);
        // Replaces the position given to MakeButton. The right edge lies 336 units from the canvas
        // edge and the right banner begins at 324 - 12 = 312, so 24 units separate them.
        open.Owner().GetComponent<Runtime::RectTransform>()->Place({1, 1}, {-336, -12}, {56, 48}, {1, 1});
        open.Owner().AddComponent<Core::UI::UIButtonMainMenuNextPanelBehaviour>().nextPanel = &pause;
    }

    OfflineScene& scene;
    Runtime::World& world;
    const GameModeSceneSettings& settings;
    // Null until Build has created the base scene; the objects belong to the world, not to the
    // builder.
    Engine::PlayerController* playerOne = nullptr;
    Engine::PlayerController* playerTwo = nullptr;
    GameObject* hudCanvas = nullptr;
};

} // namespace

// The scene helper and the builder both end with this call, while the session asset must live on
// because SessionManager keeps a pointer to it.
void BuildGameModeScene(Runtime::World& _world, const GameModeSceneSettings& _settings)
{
    OfflineScene scene(_world, false);
    GameModeSceneBuilder(scene, _settings).Build();
}

} // namespace Quorvel::Game::Tessik::Scenes

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

// Sessions live for the run, so their assets are made once.
Engine::SessionConfig& SingleRoundsSession()
{
    // Returned by reference to a static, so the address that GameModeSettings stores stays valid
    // for the run. EndScene keeps its default, unlike in the timed session.
    static Engine::SessionConfig config = []
    {
        Engine::SessionConfig created;
        created.SessionDuration = 24 * 60 * 60; // wins count while the same scene is replayed
        return created;
    }();
    return config;
}

} // namespace

// Callers get the shared object itself, so a change made through the reference reaches every scene
// that uses it. The duration is in seconds: 3 * 60 = 180.
Engine::SessionConfig& TimedSessionConfig()
{
    static Engine::SessionConfig config = []
    {
        Engine::SessionConfig created;
        created.SessionDuration = 3 * 60;
        created.EndScene = SessionEndSceneName;
        return created;
    }();
    return config;
}

// For example, the "Session" mode with "5x5" gives the scene name "Session5x5", a computer
// opponent and the timed asset.
GameModeSceneSettings GameModeSettings(const GameMode& _mode, std::string_view _boardSize)
{
    GameModeSceneSettings settings;
    settings.sceneName = std::string(_mode.prefix) + std::string(_boardSize);
    // Anything other than exactly "3x3" gets the 5 by 5 board with a row of four.
    const bool small = _boardSize == "3x3";
    settings.round = small ? VersusSettings(3, 3, 3, 2.0f) : VersusSettings(5, 5, 4, 1.5f);
    settings.round.playerOneName = "Green";
    // Green and Red match the banner colours in BuildHud; a computer player keeps the red banner
    // and changes only the name.
    settings.round.playerTwoName = _mode.computer ? "Computer" : "Red";
    // The aiSettings and opponent fields keep their defaults, so a caller wanting another opponent
    // must set it on the returned value.
    settings.computerOpponent = _mode.computer;
    settings.sessionRounds = _mode.session;
    settings.session = _mode.session ? &TimedSessionConfig() : &SingleRoundsSession();
    return settings;
}

} // namespace Quorvel::Game::Tessik::Scenes
