/*
 * Builds the online screens: the automatic lobby, the rooms by name, the loader between a room and
 * its game, and the game itself. Each builder starts with the engine root, the online root and the
 * room service, in that order, and then adds its own panel or round. The scenes find each other by
 * name only, so the name functions here are the single source for registrations, buttons and the
 * room's play list. The helpers at the top draw the shared panel, text entry, local network block
 * and disconnect notice.
 */
#include "scenes/OnlineScenes.h"

#include "core/Online/Multiplayer/Photon/Matchmaking/MultiplayerPhotonGameLoaderManager.h"
#include "core/Online/Multiplayer/Photon/Matchmaking/PhotonMatchMakingAutoRoomBehaviour.h"
#include "core/System/Scene/Menu/UICommonButtonLoadSceneBehaviour.h"
#include "core/UI-Online/UIMultiplayerLanLobbyBehaviour.h"
#include "core/UI-Online/UIMultiplayerLobbyCreateRoomBehaviour.h"
#include "core/UI-Online/UIMultiplayerLobbyJoinRoomBehaviour.h"
#include "core/UI-Online/UIMultiplayerLobbyJoinRoomStatusBehaviour.h"
#include "core/UI-Online/UIMultiplayerMenuButtonEnterFlowBehaviour.h"
#include "core/UI-Online/UIMultiplayerMenuButtonLoadGameSceneBehaviour.h"
#include "core/UI-Online/UIMultiplayerPhotonLoginStatusBehaviour.h"
#include "game/UI/Online/UIGameMultiplayerPlayerDisconnected.h"
#include "runtime/ui/InputField.h"
#include "scenes/GameModeScene.h"
#include "scenes/GameModes.h"
#include "scenes/MenuKit.h"
#include "scenes/parts/RoomServiceRoot.h"
#include "scenes/parts/SceneParts.h"

namespace Quorvel::Game::Tessik::Scenes
{

using namespace MenuKit;

namespace
{

constexpr float PanelWidth = 560;
// Leaves room for the local network block, which starts at 290: its third game button ends at 290
// + 180 + 100 + 44 = 614, and the bottom buttons start at 700 - 80 = 620. One more hosted game
// needs a higher panel.
constexpr float LobbyHeight = 700;
// The games on the local network the lobby offers a button for.
constexpr std::size_t HostedGameButtons = 3;

// Gives the scene its canvas, the full background and one centred, titled panel, in that order so
// that the panel lies over the background. Callers place their controls on the returned panel,
// below the title, which ends at 76.
Runtime::GameObject& AddOnlinePanel(ComposedScene& _scene, const char* _title, float _height)
{
    auto& canvas = AddCanvas(_scene, "Online").Owner();
    auto& background = canvas.CreateChild("Background");
    background.AddComponent<Runtime::RectTransform>().Stretch();
    background.AddComponent<Runtime::Image>().Color(Background);
    auto& panel = CentredPanel(canvas, "OnlinePanel", PanelWidth, _height).Owner();
    Label(panel, _title, 0, 20, PanelWidth, 56, 40);
    return panel;
}

void AddBackToMenuButton(ComposedScene& _scene, Runtime::GameObject& _panel, float _x, float _y)
{
    auto& back = MakeButton(_panel, "Main Menu", _x, _y, 230, 48, Muted);
    auto& load = back.Owner().AddComponent<Core::UI::UICommonButtonLoadSceneBehaviour>();
    load.uiController = _scene.uiController;
    load.sceneName = MainMenuSceneName;
}

void AddDisconnectNotice(ComposedScene& _scene)
{
    // A canvas of its own with sorting order 3, so the notice lies over canvases of a lower order,
    // whatever order they were created in.
    auto& canvas = AddCanvas(_scene, "Disconnected", 3).Owner();
    auto& panel = CentredPanel(canvas, "DisconnectedPanel", 520, 120);
    panel.Color(Red);
    auto& notice = panel.Owner().AddComponent<UI::UIGameMultiplayerPlayerDisconnected>();
    notice.uiController = _scene.uiController;
    notice.disconnectMessageText =
        &Label(panel.Owner(), "The other player has disconnected. Back to the lobby...", 0, 0, 520, 120, 24);
}

// A one-line text entry: its text, a placeholder while empty, a caret and a selection highlight.
Runtime::InputField& AddTextEntry(Runtime::GameObject& _parent, const char* _placeholder, float _x, float _y,
                                  float _width, std::size_t _limit)
{
    auto& background = Panel(_parent, "RoomName", _x, _y, _width, 48, Muted);
    auto& field = background.Owner().AddComponent<Runtime::InputField>();
    // The frame is the graphic that reacts to the player, while the text and the hint inside it
    // let presses through, as Label switches their raycast target off.
    field.TargetGraphic(&background);
    field.CharacterLimit(_limit);
    auto& text = Label(background.Owner(), "", 12, 0, _width - 24, 48, 22, Runtime::TextAnchor::MiddleLeft);
    field.TextComponent(&text);
    // The same rectangle, size and alignment as the text, so typed text begins where the hint
    // stood.
    auto& hint =
        Label(background.Owner(), _placeholder, 12, 0, _width - 24, 48, 22, Runtime::TextAnchor::MiddleLeft);
    hint.Color(PanelColor);
    field.Placeholder(&hint);
    // Caret and highlight start with no size, so nothing shows until they are given one. As
    // children of the text object they are measured from the text.
    field.Caret(&Panel(text.Owner(), "Caret", 0, 0, 0, 0, Text));
    field.SelectionHighlight(&Panel(text.Owner(), "Selection", 0, 0, 0, 0, Accent));
    return field;
}

// Playing on the local network: host here, join a typed address, or join a game a beacon announced.
void AddLanPlay(Runtime::GameObject& _panel, float _y)
{
    // Everything in this block is placed relative to _y, so the whole of it moves with one
    // argument. The hosted-game buttons come last, from _y + 180 down.
    Label(_panel, "On this network", 40, _y, PanelWidth - 80, 28, 18, Runtime::TextAnchor::MiddleLeft)
        .Color(SubtleText);
    auto& lan = _panel.AddComponent<Core::UIOnline::UIMultiplayerLanLobbyBehaviour>();
    lan.hostButton = &MakeButton(_panel, "Host on this computer", 40, _y + 34, PanelWidth - 80, 48);
    lan.lanStatusText = &Label(_panel, "", 40, _y + 86, PanelWidth - 80, 28, 16);
    lan.statusColor = Text;
    lan.failedColor = Red;
    // An IPv6 address in brackets with its port takes 47 characters.
    lan.addressField = &AddTextEntry(_panel, "Host address", 40, _y + 120, PanelWidth - 220, 48);
    // The address field runs from 40 to 380 and this button from 390 to 520, which ends level with
    // the host button above.
    lan.joinButton = &MakeButton(_panel, "Join", PanelWidth - 170, _y + 120, 130, 48);
    for (std::size_t i = 0; i < HostedGameButtons; ++i)
    {
        // Made without captions, since no game is known yet. The pointers are stored from top to
        // bottom, so the list index is also the row on screen.
        lan.hostedGameButtons.push_back(
            &MakeButton(_panel, "", 40, _y + 180 + 50 * static_cast<float>(i), PanelWidth - 80, 44, Green));
    }
}

} // namespace

// "3x3" gives "Online3x3". The game's registration, the room's play list and the Start button all
// use this function, so a changed pattern stays consistent.
std::string OnlineGameSceneName(std::string_view _boardSize)
{
    return "Online" + std::string(_boardSize);
}

// The first size keeps the plain name "OnlineLobby"; any other is appended, as in
// "OnlineLobby5x5".
std::string OnlineLobbySceneName(std::string_view _boardSize)
{
    return _boardSize == BoardSizes[0] ? std::string("OnlineLobby") : "OnlineLobby" + std::string(_boardSize);
}

// Maximum and minimum are both two, so a game needs exactly a full room. The play list holds the
// one scene for this board size, which is how the size chosen in the menu reaches the room.
Core::Online::Multiplayer::PhotonConfig OnlineConfig(std::string_view _boardSize)
{
    Core::Online::Multiplayer::PhotonConfig config;
    config.MaxRoomSize = 2;
    config.MinPlayerToStart = 2;
    config.PlayList = {OnlineGameSceneName(_boardSize)};
    return config;
}

void BuildOnlineLobby(Runtime::World& _world, std::string_view _boardSize)
{
    ComposedScene scene = AddEngineRoot(_world, SystemSetUp::Game);
    AddOnlineRoot(scene);
    // The size goes into the room configuration here, so the two lobbies differ in the game they
    // lead to and not only in their title.
    AddRoomServiceRoot(scene, OnlineConfig(_boardSize));
    scene.root.CreateChild("AutoRoom")
        .AddComponent<Core::Online::Multiplayer::PhotonMatchMakingAutoRoomBehaviour>();

    // The joined title is a temporary that lives until the end of this statement. That is enough,
    // because the label takes the text during the call.
    auto& panel = AddOnlinePanel(scene, ("Online " + std::string(_boardSize)).c_str(), LobbyHeight);
    auto& icon = Panel(panel, "StatusIcon", 40, 100, 28, 28, Text);
    auto& status = panel.AddComponent<Core::UIOnline::UIMultiplayerPhotonLoginStatusBehaviour>();
    status.uiController = scene.uiController;
    status.statusIcon = &icon;
    status.reasonText = &Label(panel, "", 80, 96, PanelWidth - 100, 36, 18, Runtime::TextAnchor::MiddleLeft);
    status.reasonText->Color(Red);

    auto& join = panel.AddComponent<Core::UIOnline::UIMultiplayerLobbyJoinRoomStatusBehaviour>();
    join.uiController = scene.uiController;
    join.lobbyStatusText = &Label(panel, "", 0, 150, PanelWidth, 44, 28);
    // Both behaviours write to the same large line: the login progress and then the state of the
    // lobby. This must stay below the assignment of join.lobbyStatusText, or a pointer not yet set
    // would be copied.
    status.progressText = join.lobbyStatusText;
    join.lobbyNameText = &Label(panel, "", 0, 198, PanelWidth, 32, 18);
    join.lobbyNameText->Color(Muted);
    join.opponentStatusText = &Label(panel, "Waiting for an opponent...", 0, 240, PanelWidth, 36, 22);
    join.opponentStatusText->Color(Gold);
    AddLanPlay(panel, 290);

    // Create or join a room by name: a new entry into the online flow, with that screen as its lobby.
    auto& rooms = MakeButton(panel, "Rooms by name", 40, LobbyHeight - 80, 230, 48, Muted);
    // A separate behaviour from the plain scene button used for "Main Menu", as this press enters
    // the online flow again instead of leaving it.
    auto& enter = rooms.Owner().AddComponent<Core::UIOnline::UIMultiplayerMenuButtonEnterFlowBehaviour>();
    enter.uiController = scene.uiController;
    enter.sceneName = OnlineRoomsSceneName;
    // 560 - 270 = 290, and 230 wide it ends at 520, leaving the same margin of 40 as on the left.
    AddBackToMenuButton(scene, panel, PanelWidth - 270, LobbyHeight - 80);
}

// One screen for creating, joining and starting. It works with the first board size throughout:
// the room configuration, the player limit and the scene that Start loads must name the same one.
void BuildOnlineRooms(Runtime::World& _world)
{
    ComposedScene scene = AddEngineRoot(_world, SystemSetUp::Game);
    AddOnlineRoot(scene);
    AddRoomServiceRoot(scene, OnlineConfig(BoardSizes[0]));

    auto& panel = AddOnlinePanel(scene, "Rooms", 480);
    auto& icon = Panel(panel, "StatusIcon", 40, 100, 28, 28, Text);
    auto& status = panel.AddComponent<Core::UIOnline::UIMultiplayerPhotonLoginStatusBehaviour>();
    status.uiController = scene.uiController;
    status.statusIcon = &icon;
    status.reasonText = &Label(panel, "", 80, 96, PanelWidth - 100, 36, 18, Runtime::TextAnchor::MiddleLeft);
    status.reasonText->Color(Red);

    // Room names go to the service as at most 64 bytes of UTF-8: 16 code points always fit.
    auto& name = AddTextEntry(panel, "Room name", 40, 150, PanelWidth - 80, 16);
    auto& create = panel.AddComponent<Core::UIOnline::UIMultiplayerLobbyCreateRoomBehaviour>();
    create.createRoomButton = &MakeButton(panel, "Create", 40, 214, 230, 48);
    // Create and Join read the same text field, so one typed name serves either button.
    create.roomNameField = &name;
    // Taken from the configuration rather than written as 2, so a room made by hand has the same
    // limit as an automatic one.
    create.maxPlayers = OnlineConfig(BoardSizes[0]).MaxRoomSize;
    auto& join = panel.AddComponent<Core::UIOnline::UIMultiplayerLobbyJoinRoomBehaviour>();
    join.joinRoomButton = &MakeButton(panel, "Join", PanelWidth - 270, 214, 230, 48);
    join.roomNameField = &name;

    auto& roomStatus = panel.AddComponent<Core::UIOnline::UIMultiplayerLobbyJoinRoomStatusBehaviour>();
    roomStatus.uiController = scene.uiController;
    roomStatus.lobbyStatusText = &Label(panel, "", 0, 272, PanelWidth, 36, 22);
    roomStatus.lobbyNameText = &Label(panel, "", 0, 306, PanelWidth, 28, 18);
    roomStatus.lobbyNameText->Color(Muted);
    // Starts with a standing instruction, as this screen waits for a press of Start where the
    // lobby matches players by itself.
    roomStatus.opponentStatusText =
        &Label(panel, "Start once your opponent is in", 0, 334, PanelWidth, 28, 18);
    roomStatus.opponentStatusText->Color(Gold);

    // Either player's press goes to the master, which loads the game for both.
    auto& start = MakeButton(panel, "Start", 40, 400, 230, 48, Green);
    auto& load = start.Owner().AddComponent<Core::UIOnline::UIMultiplayerMenuButtonLoadGameSceneBehaviour>();
    load.uiController = scene.uiController;
    // The same name that the configuration above has in its play list.
    load.sceneName = OnlineGameSceneName(BoardSizes[0]);
    load.useObjectSceneName = true;
    load.reloadScene = true;
    AddBackToMenuButton(scene, panel, PanelWidth - 270, 400);
}

void BuildOnlineLoader(Runtime::World& _world)
{
    ComposedScene scene = AddEngineRoot(_world, SystemSetUp::Game);
    AddOnlineRoot(scene);
    AddRoomServiceRoot(scene, OnlineConfig(BoardSizes[0]));
    scene.root.CreateChild("Loader")
        .AddComponent<Core::Online::Multiplayer::MultiplayerPhotonGameLoaderManager>();
    // Only a title and a line of text, with no button: leaving this scene is up to the loader
    // component added above.
    auto& panel = AddOnlinePanel(scene, "Online", 200);
    Label(panel, "Loading the game...", 0, 100, PanelWidth, 44, 26);
}

// The scene for a round over the network. The round is set up first, then the session, the online
// game and the effects, and after them what the player sees on top: marks, display, end panel and
// notice.
void BuildOnlineGameScene(Runtime::World& _world, std::string_view _boardSize)
{
    ComposedScene scene = AddEngineRoot(_world, SystemSetUp::Game);
    AddOnlineRoot(scene);
    AddRoomServiceRoot(scene, OnlineConfig(_boardSize));
    // 3 by 3 with three in a row, or 5 by 5 with four, as the rules in the main menu tell the
    // player. Any size other than the first takes the second branch, so a third size needs a case
    // of its own.
    VersusSceneSettings round =
        _boardSize == BoardSizes[0] ? VersusSettings(3, 3, 3, 2.0f) : VersusSettings(5, 5, 4, 1.5f);
    // Both seats are network seats, on either device, so the same scene serves both players and
    // neither side is fixed here as the local one.
    AddRound(scene, round, {Seat{SeatKind::Network, {}}, Seat{SeatKind::Network, {}}});
    AddSession(scene, SingleRoundsSession(), false);
    // Each device records its own player's result, as the offline modes do.
    AddOnlineGame(scene, OnlineGameSceneName(_boardSize));
    AddEffects(scene);
    // No board cursor: its presses would stay on this device instead of going to the other one.
    AddBoardMarks(scene);
    AddHud(scene, false);
    // Gets the same scene name as AddOnlineGame above; the two have to match for one board size.
    AddOnlineGameOverPanel(scene, OnlineGameSceneName(_boardSize));
    AddDisconnectNotice(scene);
    AddMusic(scene);
}

} // namespace Quorvel::Game::Tessik::Scenes
