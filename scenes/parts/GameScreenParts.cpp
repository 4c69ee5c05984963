
/*
 * Builds the parts of a game screen: session and statistics, sounds, board overlays, HUD, result
 * panels, take-back and pause menu. Each Add function creates objects in the given ComposedScene
 * and wires their behaviours by pointer, reading what earlier parts left there. The seats and
 * their kinds must be set before the session, the HUD and the parts that list people. AddHud must
 * run before AddTakeBack and AddPauseMenu, which put their buttons on its canvas. Result panels
 * use sorting order 1 and the pause menu 2, so the pause menu covers them.
 */
#include "core/Engine/Profile/PlayerOneProfileManager.h"
#include "core/Engine/Stats/PlayerOneStatsManager.h"
#include "core/Engine/Stats/PlayerTwoStatsManager.h"
#include "core/Engine/Stats/StatElapseTime.h"
#include "core/Online/Profile/PlayFabPlayerDataNames.h"
#include "core/System/Scene/Menu/UIButtonMainMenuNextPanelBehaviour.h"
#include "core/System/Scene/Menu/UICommonButtonLoadSceneBehaviour.h"
#include "core/System/Scene/Menu/UIGameMenuPauseMenuBehaviour.h"
#include "core/UI-Online/UIMultiplayerMenuButtonLoadGameSceneBehaviour.h"
#include "game/Engine/Audio/AudioSfxManager.h"
#include "game/Engine/Audio/RoundSfxManager.h"
#include "game/Engine/Game/Session/SessionController.h"
#include "game/Engine/Game/Session/SessionFrameStatsBehaviour.h"
#include "game/Engine/Game/Session/SessionManager.h"
#include "game/Engine/Game/Session/StatCurrentGameWin.h"
#include "game/Engine/Game/Session/StatSessionWins.h"
#include "game/Engine/Gameplay/TakeBackManager.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/UI/Board/UIBoardCursorBehaviour.h"
#include "game/UI/Board/UIBoardMarksBehaviour.h"
#include "game/UI/HUD/UIHUDIllegalMoveBehaviour.h"
#include "game/UI/HUD/UIHUDPlayerNameBehaviour.h"
#include "game/UI/HUD/UIHUDPlayerRankBehaviour.h"
#include "game/UI/HUD/UIHUDPlayerScoreBehaviour.h"
#include "game/UI/HUD/UIHUDPlayerTurnBehaviour.h"
#include "game/UI/HUD/UIHUDPlayerTurnTimer.h"
#include "game/UI/HUD/UIHUDSessionTimerBehaviour.h"
#include "game/UI/HUD/UIHUDTakeBackBehaviour.h"
#include "game/UI/Menus/UIGameEscapeBehaviour.h"
#include "game/UI/Menus/UILeaveGameBehaviour.h"
#include "game/UI/Panels/UIGameOverArcadeBehaviour.h"
#include "game/UI/Panels/UIGamePhaseMenuBehaviour.h"
#include "game/UI/Panels/UIGameSessionRoundCompletedBehaviour.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/ui/RectMask.h"
#include "scenes/GameModes.h"
#include "scenes/MenuKit.h"
#include "scenes/parts/EffectsMixer.h"
#include "scenes/parts/SceneParts.h"

namespace Quorvel::Game::Tessik::Scenes
{

using namespace MenuKit;
using Runtime::GameObject;
using Runtime::TextAnchor;

namespace
{

// The statistics are named as the backend's game-over function reads them.
template <class TStats>
ComposedScene::PlayerOneStatistics AddStats(ComposedScene& _scene, const char* _name,
                                            Engine::PlayerController& _player)
{
    // The manager and its statistics form a small tree: the manager sits on this object, each
    // statistic on a child named after it and pointing back here.
    auto& stats = _scene.root.CreateChild(_name);
    _scene.AddRegistered<TStats>(stats);
    auto add = [&]<class TStat>(const char* _statName, const char* _displayName) -> TStat&
    {
        auto& stat = stats.CreateChild(_statName).AddComponent<TStat>();
        stat.statsManagerGameObject = &stats;
        stat.Name(_statName);
        stat.DisplayName(_displayName);
        return stat;
    };
    // The time belongs to no player, so the two win statistics alone get the player's controller.
    ComposedScene::PlayerOneStatistics added;
    added.gameTime = &add.template operator()<Core::Engine::StatElapseTime>("gameTime", "Game Time");
    added.gameWin = &add.template operator()<Engine::StatCurrentGameWin>("gameWin", "Win");
    added.gameWin->playerController = &_player;
    added.sessionWins = &add.template operator()<Engine::StatSessionWins>("sessionWins", "Session Wins");
    added.sessionWins->playerController = &_player;
    return added;
}

// Builds one seat's banner: name, win count and turn text, each driven by its own behaviour on the
// banner object. The object is returned so that AddHud can add the online wins to the first seat's
// banner. _seat must index a filled seat, since the pointer is dereferenced at once.
GameObject& AddPlayerBanner(ComposedScene& _scene, GameObject& _hud, std::size_t _seat, float _x,
                            Runtime::Color _color)
{
    Engine::PlayerController& player = *_scene.seats[_seat];
    // The computer's turn is its time to think, not the person's turn.
    const SeatKind kind = _scene.seatKinds[_seat];
    const bool computer = kind == SeatKind::Computer || kind == SeatKind::Perfect;
    auto& banner = Panel(_hud, "Banner", _x, 12, 300, 96, Muted);
    auto& name = banner.Owner().AddComponent<UI::UIHUDPlayerNameBehaviour>();
    name.uiController = _scene.uiController;
    name.playerController = &player;
    // False just when two people share the device. Person against computer gives true, and both
    // banners get the same value because the test looks at both seats.
    name.showsProfileName =
        !(_scene.seatKinds[0] == SeatKind::Human && _scene.seatKinds[1] == SeatKind::Human);
    // Display names run up to 25 characters: clipped short of the Wins counter rather than drawn over it.
    auto& nameClip = banner.Owner().CreateChild("NameClip");
    // The clip runs from x 16 to 238, while the right-aligned counter ends at 290. The label
    // inside is placed relative to the clip, hence its 0, 0.
    Place(nameClip, 16, 6, 222, 40);
    nameClip.AddComponent<Runtime::RectMask>();
    name.nameText = &Label(nameClip, "", 0, 0, 222, 40, 24, TextAnchor::MiddleLeft);
    name.nameText->Color(_color);

    auto& score = banner.Owner().AddComponent<UI::UIHUDPlayerScoreBehaviour>();
    score.playerController = &player;
    Label(banner.Owner(), "Wins", 200, 6, 90, 24, 16, TextAnchor::MiddleRight);
    score.scoreValueText = &Label(banner.Owner(), "0", 200, 28, 90, 36, 30, TextAnchor::MiddleRight);

    // Networked, this device's player is always seat one; the other seat is the other device's.
    const bool otherDevice = kind == SeatKind::Network && _seat == 1;
    // Computer and Perfect seats read "Thinking...", a Network seat at index 1 "Their turn". The
    // rest, including a Network seat at index 0, read "Your turn".
    auto& turnText = Label(banner.Owner(),
                           computer      ? "Thinking..."
                           : otherDevice ? "Their turn"
                                         : "Your turn",
                           16, 52, 200, 32, 20, TextAnchor::MiddleLeft);
    turnText.Color(Gold);
    auto& turn = banner.Owner().AddComponent<UI::UIHUDPlayerTurnBehaviour>();
    turn.playerController = &player;
    turn.backgroundBanner = &banner;
    turn.turnText = &turnText.Owner();
    turn.playerTurnColor = {0.22f, 0.30f, 0.46f, 1};
    return banner.Owner();
}

// Player one's online wins, the statistic the leaderboard ranks.
void AddPlayerRank(ComposedScene& _scene, GameObject& _banner)
{
    // The online root has to be in the scene before the HUD is built, or the banner stays without
    // this row.
    auto* profiles = _scene.online.profiles;
    if (profiles == nullptr)
    {
        return; // a scene without the online root
    }
    auto& rank = _banner.AddComponent<UI::UIHUDPlayerRankBehaviour>();
    rank.uiController = _scene.uiController;
    rank.statsName = "wins";
    rank.playerProfileGameObject = &profiles->Owner();
    Label(_banner, "Online wins", 150, 66, 106, 24, 14, TextAnchor::MiddleRight).Color(SubtleText);
    // The dash is shown until a value is written.
    rank.rankValueText = &Label(_banner, "-", 258, 66, 32, 24, 16, TextAnchor::MiddleRight);
}

// A button with a scene-loading behaviour on the same object. The caller gets the button back for
// further wiring and may ignore it.
Runtime::Button& LoadButton(ComposedScene& _scene, GameObject& _panel, const char* _text, float _x, float _y,
                            const std::string& _sceneName)
{
    auto& button = MakeButton(_panel, _text, _x, _y, 200, 52);
    auto& load = button.Owner().AddComponent<Core::UI::UICommonButtonLoadSceneBehaviour>();
    load.uiController = _scene.uiController;
    load.sceneName = _sceneName;
    return button;
}

// Borrowed pointers to the four labels a result panel shows; the labels belong to the panel. The
// game-over and round-completed behaviours name their fields differently, so each panel function
// copies these over by hand.
struct ResultTexts
{
    Runtime::TextLabel* winner;
    // Goes to textTypeLineWinner or textWinnerAlignmentType, so it tells the type of the winning
    // line.
    Runtime::TextLabel* kind;
    Runtime::TextLabel* moves;
    Runtime::TextLabel* time;
};

// Shared by the panels and their labels, which span the full width. The 200-wide buttons sit at x
// 70 to be centred: 70 + 200 + 70 = 340.
constexpr float ResultWidth = 340;

// A result panel beside the board (right of it, below the banner) so that the board and its winning
// row stay in sight.
GameObject& ResultPanel(GameObject& _canvas, const char* _name, float _height)
{
    auto& panel = Panel(_canvas, _name, 0, 0, ResultWidth, _height, SolidPanelColor).Owner();
    // Anchor and pivot are both the middle of the right edge, so the panel keeps its 12 units from
    // the edge at any height. On a 1280 x 720 canvas it spans x 928 to 1268, and one 336 high
    // starts 212 below the top, clear of the banner that ends at 108.
    panel.GetComponent<Runtime::RectTransform>()->Place({1, 0.5f}, {-12, -20}, {ResultWidth, _height},
                                                        {1, 0.5f});
    return panel;
}

// The rows end at y 168, so what a panel adds of its own goes below them.
ResultTexts AddResultTexts(GameObject& _panel)
{
    ResultTexts texts{
        &Label(_panel, "", 0, 20, ResultWidth, 44, 28), &Label(_panel, "", 0, 74, ResultWidth, 30, 20),
        &Label(_panel, "", 0, 106, ResultWidth, 30, 20), &Label(_panel, "", 0, 138, ResultWidth, 30, 20)};
    texts.winner->Color(Gold);
    return texts;
}

// The seats a person plays on this device.
std::vector<Runtime::Ref<Engine::PlayerController>> People(const ComposedScene& _scene)
{
    std::vector<Runtime::Ref<Engine::PlayerController>> people;
    for (std::size_t seat = 0; seat < _scene.seats.size(); ++seat)
    {
        // Human against Computer gives the one Human seat; a pairing without a Human seat gives an
        // empty list.
        if (_scene.seatKinds[seat] == SeatKind::Human)
        {
            people.emplace_back(_scene.seats[seat]);
        }
    }
    return people;
}

} // namespace

// Both seats must exist, as each set of statistics is tied to its seat's controller. _session is
// kept by address and has to outlive the manager.
void AddSession(ComposedScene& _scene, Engine::SessionConfig& _session, bool _sessionRounds)
{
    auto& session = _scene.root.CreateChild("Session");
    _scene.AddRegistered<Engine::SessionController>(session);
    auto& manager = _scene.AddRegistered<Engine::SessionManager>(session);
    manager.sessionConfig = &_session;
    // Single rounds count wins while the same scene is replayed and start afresh from the menu.
    manager.resetSessionOnSceneChange = !_sessionRounds;
    session.AddComponent<Engine::SessionFrameStatsBehaviour>();
    // Player one's statistics are kept in the scene for other parts to reach. Player two's are
    // created the same way, but the returned pointers are dropped.
    _scene.playerOneStats =
        AddStats<Core::Engine::PlayerOneStatsManager>(_scene, "PlayerOneStats", *_scene.seats[0]);
    AddStats<Core::Engine::PlayerTwoStatsManager>(_scene, "PlayerTwoStats", *_scene.seats[1]);
}

// Needs the effects group that the engine root sets for a game scene, and the seats for the list
// of people.
void AddEffects(ComposedScene& _scene)
{
    auto& sfx = _scene.root.CreateChild("AudioSfx");
    sfx.AddComponent<Runtime::AudioSource>();
    auto& effects = _scene.AddRegistered<Engine::AudioSfxManager>(sfx);
    effects.soundEfectMixer = EffectsMixer();
    // Chosen by name, so it must match the group that EffectsMixer() adds.
    effects._OutputMixer = "Effects"; // under Master, so the toggle and the volume slider both apply

    auto& round = _scene.root.CreateChild("RoundSfx");
    // This source gets the group itself, not its name, and so follows the same slider and toggle.
    round.AddComponent<Runtime::AudioSource>().OutputAudioMixerGroup(_scene.effects);
    auto& roundSfx = _scene.AddRegistered<Engine::RoundSfxManager>(round);
    roundSfx.people = People(_scene);
}

// The diameter is copied when this runs, so the scene's value must be set beforehand.
// AddBoardCursor depends on it in the same way.
void AddBoardMarks(ComposedScene& _scene)
{
    _scene.root.CreateChild("BoardMarks").AddComponent<UI::UIBoardMarksBehaviour>().pieceDiameter =
        _scene.pieceDiameter;
}

void AddBoardCursor(ComposedScene& _scene)
{
    _scene.root.CreateChild("BoardCursor").AddComponent<UI::UIBoardCursorBehaviour>().pieceDiameter =
        _scene.pieceDiameter;
}

// Lays out the screen around the board: a banner in each upper corner, the timers between them and
// the notices at the bottom. It ends by storing the canvas object in _scene.hud, which the
// take-back and pause buttons need.
void AddHud(ComposedScene& _scene, bool _sessionTimer)
{
    auto& hud = AddCanvas(_scene, "HUD").Owner();
    AddPlayerRank(_scene, AddPlayerBanner(_scene, hud, 0, 12, Green));
    auto& right = hud.CreateChild("Right");
    // A holder hung on the right edge, so that the second banner can use the same x as the first.
    // The holder starts 324 from the edge and the banner covers 12 to 312 in it, which leaves 12
    // on the right as on the left.
    right.AddComponent<Runtime::RectTransform>().Place({1, 1}, {-324, 0}, {324, 120}, {0, 1});
    AddPlayerBanner(_scene, right, 1, 12, Red);

    auto& timers = hud.CreateChild("Timers");
    // Centred at the top with room for both timers: the turn timer takes y 0 to 48, the session
    // timer 50 to 90. Without a session timer the lower part stays empty.
    timers.AddComponent<Runtime::RectTransform>().Place({0.5f, 1}, {0, -12}, {300, 96}, {0.5f, 1});
    auto& turnTimer = timers.CreateChild("TurnTimer");
    Place(turnTimer, 0, 0, 300, 48);
    turnTimer.AddComponent<UI::UIHUDPlayerTurnTimer>().timerText = &Label(turnTimer, "", 0, 0, 300, 48, 34);
    if (_sessionTimer)
    {
        auto& sessionTimer = timers.CreateChild("SessionTimer");
        Place(sessionTimer, 0, 50, 300, 40);
        Label(sessionTimer, "Session", 0, 0, 140, 40, 18, TextAnchor::MiddleRight);
        sessionTimer.AddComponent<UI::UIHUDSessionTimerBehaviour>().timerText =
            &Label(sessionTimer, "", 150, 0, 150, 40, 24, TextAnchor::MiddleLeft);
    }

    // Below the board: the phase notice, and under it the illegal-move notice, so that both can show.
    auto& notices = hud.CreateChild("Notices");
    // The height of 112 holds both notices without overlap: the phase takes 0 to 44, the illegal
    // move 48 to 112. The narrower phase panel starts at 140 to be centred, as 140 + 360 + 140 =
    // 640.
    notices.AddComponent<Runtime::RectTransform>().Place({0.5f, 0}, {0, 8}, {640, 112}, {0.5f, 0});
    auto& phase = Panel(notices, "Phase", 140, 0, 360, 44, Accent).Owner();
    auto& phaseMenu = phase.AddComponent<UI::UIGamePhaseMenuBehaviour>();
    phaseMenu.uiController = _scene.uiController;
    phaseMenu.activeTime = 2;
    phaseMenu.phaseText = &Label(phase, "", 0, 0, 360, 44, 22);
    auto& illegal = Panel(notices, "IllegalMove", 0, 48, 640, 64, Red).Owner();
    Label(illegal, "Illegal move", 0, 2, 640, 30, 22);
    auto& illegalMove = illegal.AddComponent<UI::UIHUDIllegalMoveBehaviour>();
    illegalMove.uiController = _scene.uiController;
    illegalMove.reasonText = &Label(illegal, "", 0, 32, 640, 28, 18);
    _scene.hud = &hud;
}

// The end panel for play on this device. The controller sits on the canvas and the behaviour on
// the panel below it, linked by pointer. _sceneName is the scene that Play Again loads.
void AddGameOverPanel(ComposedScene& _scene, const std::string& _sceneName)
{
    auto& canvas = AddCanvas(_scene, "GameOver", 1).Owner();
    auto& controller = _scene.AddRegistered<UI::UIGameOverController>(canvas);
    auto& panel = ResultPanel(canvas, "GameOverPanel", 336);
    auto& gameOver = panel.AddComponent<UI::UIGameOverArcadeBehaviour>();
    gameOver.gameOverController = &controller;
    const ResultTexts texts = AddResultTexts(panel);
    gameOver.textWinner = texts.winner;
    gameOver.textTypeLineWinner = texts.kind;
    gameOver.moveCountText = texts.moves;
    gameOver.textGameTime = texts.time;
    // Filled once the online upload has been answered and the player data fetched again.
    gameOver.textPlayerDataPlayerLevel = &Label(panel, "", 0, 166, ResultWidth, 24, 18);
    // This row ends at y 190, just above the first button at 198. The second button ends at 312 of
    // the panel's 336.
    gameOver.textPlayerDataPlayerLevel->Color(Accent);
    gameOver.playerDataPlayerLevelName = Core::Online::PlayFabPlayerDataNames::PlayerLevel;
    LoadButton(_scene, panel, "Play Again", 70, 198, _sceneName);
    LoadButton(_scene, panel, "Main Menu", 70, 260, MainMenuSceneName);
}

// Differs from AddGameOverPanel in its buttons, which use the multiplayer loading behaviour, and
// in having no player-level row. That makes the panel 300 high instead of 336.
void AddOnlineGameOverPanel(ComposedScene& _scene, const std::string& _sceneName)
{
    auto& canvas = AddCanvas(_scene, "GameOver", 1).Owner();
    auto& controller = _scene.AddRegistered<UI::UIGameOverController>(canvas);
    auto& panel = ResultPanel(canvas, "GameOverPanel", 300);
    auto& gameOver = panel.AddComponent<UI::UIGameOverArcadeBehaviour>();
    gameOver.gameOverController = &controller;
    const ResultTexts texts = AddResultTexts(panel);
    gameOver.textWinner = texts.winner;
    gameOver.textTypeLineWinner = texts.kind;
    gameOver.moveCountText = texts.moves;
    gameOver.textGameTime = texts.time;
    // Play Again: the master reloads the room's game scene for both; Lobby: this device leaves the room.
    const auto addLoadButton = [&](const char* _text, float _y, bool _reloadScene)
    {
        auto& button = MakeButton(panel, _text, 70, _y, 200, 52);
        auto& load =
            button.Owner().AddComponent<Core::UIOnline::UIMultiplayerMenuButtonLoadGameSceneBehaviour>();
        load.uiController = _scene.uiController;
        // The master takes the room's scene; the other device has none of its own to name.
        load.sceneName = _sceneName;
        // This flag is what tells the two buttons apart for the behaviour: true for Play Again,
        // false for Lobby. Both carry the same scene name.
        load.reloadScene = _reloadScene;
    };
    addLoadButton("Play Again", 170, true);
    addLoadButton("Lobby", 232, false);
}

// Shown between the rounds of a session. It has no buttons, since the behaviour itself gets the
// next scene's name and how long to stay. It works through the UI controller and registers no
// game-over controller.
void AddRoundCompletedPanel(ComposedScene& _scene, const std::string& _sceneName)
{
    auto& canvas = AddCanvas(_scene, "RoundCompleted", 1).Owner();
    auto& panel = ResultPanel(canvas, "RoundCompletedPanel", 230);
    auto& completed = panel.AddComponent<UI::UIGameSessionRoundCompletedBehaviour>();
    completed.uiController = _scene.uiController;
    completed.activeTime = 3;
    completed.SceneName = _sceneName;
    const ResultTexts texts = AddResultTexts(panel);
    completed.textWinner = texts.winner;
    completed.textWinnerAlignmentType = texts.kind;
    completed.moveCountText = texts.moves;
    completed.textGameTime = texts.time;
    Label(panel, "Next round...", 0, 180, ResultWidth, 30, 18).Color(SubtleText);
}

// Takes the people from the seats, so that the manager knows which seats are played by a Human,
// and puts the button on the HUD.
void AddTakeBack(ComposedScene& _scene)
{
    _scene.AddRegistered<Engine::TakeBackManager>(_scene.root.CreateChild("TakeBack")).people =
        People(_scene);
    // The position given here is a dummy; the next line anchors the button to the lower left
    // corner, 12 units in from both edges. _scene.hud is dereferenced, so the HUD must be there.
    auto& button = MakeButton(*_scene.hud, "Take back", 0, 0, 150, 44, Muted);
    button.Owner().GetComponent<Runtime::RectTransform>()->Place({0, 0}, {12, 12}, {150, 44}, {0, 0});
    button.Owner().AddComponent<UI::UIHUDTakeBackBehaviour>();
}

// Builds the pause menu, the question asked before leaving and the HUD button that opens the menu.
// Everything is created while active and then hidden, the question first and the whole menu after
// it.
void AddPauseMenu(ComposedScene& _scene)
{
    auto& canvas = AddCanvas(_scene, "PauseMenu", 2).Owner();
    auto& pause = canvas.CreateChild("Pause");
    // The pause object fills the canvas, so its half-transparent black dims the whole screen
    // behind the panel.
    pause.AddComponent<Runtime::RectTransform>().Stretch();
    pause.AddComponent<Runtime::Image>().Color({0, 0, 0, 0.55f});
    auto& panel = CentredPanel(pause, "PausePanel", 420, 260).Owner();
    Label(panel, "Paused", 0, 24, 420, 56, 40);
    auto& ok = MakeButton(panel, "OK", 110, 104, 200, 52, Green);
    auto& leave =
        MakeButton(panel, "Main Menu", 110, 170, 200, 52).Owner().AddComponent<UI::UILeaveGameBehaviour>();
    leave.sceneName = MainMenuSceneName;

    // Leaving a round in progress asks first.
    // Over the whole pause panel, so that only the question shows.
    auto& confirm = CentredPanel(pause, "LeaveGame", 460, 280).Owner();
    // A solid colour hides the pause panel beneath. At 460 x 280 the question is larger than that
    // panel's 420 x 260 and both are centred, so no edge shows.
    confirm.GetComponent<Runtime::Image>()->Color(SolidPanelColor);
    Label(confirm, "Leave this game?", 0, 36, 460, 48, 32);
    Label(confirm, "The round in progress is lost.", 0, 90, 460, 32, 20).Color(Muted);
    // The answers are wired to the Main Menu button's own behaviour, which thus holds the question
    // panel and both choices. Widths add up to the panel: 30 + 190 + 20 + 190 + 30 = 460.
    leave.leaveButton = &MakeButton(confirm, "Leave", 30, 170, 190, 52, Red);
    leave.stayButton = &MakeButton(confirm, "Stay", 240, 170, 190, 52, Green);
    leave.confirmPanel = &confirm;
    // Hidden by itself, so opening the pause menu does not show the question along with it.
    confirm.SetActive(false);

    pause.AddComponent<Core::UI::UIGameMenuPauseMenuBehaviour>().okButton = &ok;
    pause.SetActive(false);
    // Placed on the canvas and not on the pause object: that one starts inactive, and this
    // behaviour has to be live while the menu is closed.
    canvas.AddComponent<UI::UIGameEscapeBehaviour>().pauseMenu = &pause;

    auto& open = MakeButton(*_scene.hud, "II", 0, 0, 56, 48, Muted);
    // Anchored to the upper right corner, with its right edge 336 from the side. The second banner
    // begins 312 from it, which leaves a gap of 24.
    open.Owner().GetComponent<Runtime::RectTransform>()->Place({1, 1}, {-336, -12}, {56, 48}, {1, 1});
    open.Owner().AddComponent<Core::UI::UIButtonMainMenuNextPanelBehaviour>().nextPanel = &pause;
}

} // namespace Quorvel::Game::Tessik::Scenes
