#pragma once

#include "core/Engine/Common/MVCBase/UIController.h"
#include "core/Engine/Common/MVCBase/UpdateManager.h"
#include "game/Engine/AI/AIDifficulty.h"
#include "game/Engine/AI/AISettings.h"
#include "game/Engine/Game/Session/SessionConfig.h"
#include "runtime/object/World.h"
#include "runtime/ui/Canvas.h"
#include "scenes/SceneAssets.h"
#include "scenes/VersusScene.h"

#include <array>
#include <cstdint>
#include <string>

namespace Runtime
{
class MixerGroup;
}

namespace Quorvel::Core::Engine
{
class PlayerOneProfileManager;
class StatElapseTime;
} // namespace Quorvel::Core::Engine

namespace Quorvel::Core::Online
{
class StatsPlayFabController;
}

namespace Quorvel::Game::Tessik::Engine
{
class PlayerController;
class StatCurrentGameWin;
class StatSessionWins;
} // namespace Quorvel::Game::Tessik::Engine

namespace Quorvel::Game::Tessik::Scenes
{

// The parts a scene is composed of. Each part adds its objects once, in the order their creation
// steps need, and takes what it needs from its arguments and from what earlier parts made (the
// ComposedScene), never from a search of the world. See scenes/README.md for the list.

// Who plays a seat. A new way to play (a player on another device) is one more case of AddSeat.
// Computer is the Normal difficulty; Easy, Hard and Perfect are the others (AIDifficulty).
enum class SeatKind : std::uint8_t
{
    Human,
    Computer,
    Perfect,
    Easy,
    Hard,
    // A player of the room: this device's own player in seat one, the other device's in seat two.
    // Their presses come through the networked player objects, and the turn cycle is the networked one.
    Network,
};

struct Seat
{
    SeatKind kind = SeatKind::Human;
    // Read by the computer seats (Hard: its time-out is the search's budget).
    Engine::AISettings aiSettings;
};

// The seat of a computer of _difficulty.
Seat ComputerSeat(Engine::AIDifficulty _difficulty, const Engine::AISettings& _aiSettings = {});

using Seats = std::array<Seat, 2>;

// What the engine root brings besides the root and its update manager.
enum class SystemSetUp : std::uint8_t
{
    // The bare round of the versus and computer scenes.
    None,
    // The game's persistent managers, system set-up, version, input type, UI controller and the
    // effects mixer.
    Game,
    // The same, and the system sets the screen resolution (the main menu).
    GameWithResolution,
};

// What the parts made so far, for the parts after them.
struct ComposedScene
{
    Runtime::World& world;
    Runtime::GameObject& root;
    // The scene's one update manager: every manager and controller registers with it.
    Core::Engine::UpdateManager& updateManager;
    SceneAssets& assets;
    // Made by the game's system set-up; null without it.
    Core::Engine::UIController* uiController = nullptr;
    // Where the pieces' sounds play through; null without the game's system set-up.
    Runtime::MixerGroup* effects = nullptr;
    // Made by AddRound, in turn order, with who plays them.
    std::array<Engine::PlayerController*, 2> seats{};
    std::array<SeatKind, 2> seatKinds{};
    // World units, made by AddRound.
    float pieceDiameter = 0;
    // Made by AddHud.
    Runtime::GameObject* hud = nullptr;
    // What the online root holds (the run's, made by the first scene); null without it.
    struct OnlineParts
    {
        Core::Engine::PlayerOneProfileManager* profiles = nullptr;
        Core::Online::StatsPlayFabController* stats = nullptr;
    } online{};
    // Player one's statistics, made by AddSession under the names the game-over upload sends.
    struct PlayerOneStatistics
    {
        Core::Engine::StatElapseTime* gameTime = nullptr;
        Engine::StatCurrentGameWin* gameWin = nullptr;
        Engine::StatSessionWins* sessionWins = nullptr;
    } playerOneStats{};

    // Adds a controller or manager registered with the scene's update manager.
    template <class T> T& AddRegistered(Runtime::GameObject& _object) const
    {
        T& added = _object.AddComponent<T>();
        added.updateManager = &updateManager;
        return added;
    }
};

// Engine root: the root object with the scene's update manager and its assets, and the system set-up.
// The online root and the room-service root are the next parts of every scene with the game's
// system set-up.
ComposedScene AddEngineRoot(Runtime::World& _world, SystemSetUp _system);

// Online root: sign-in, the online state, player one's profile chain, the statistics look-ups, the
// leaderboard service, the cloud script, events and scene tracking. Built by the first scene and kept
// for the run (its controllers move to each new scene's update manager); later scenes take it as it is.
void AddOnlineRoot(ComposedScene& _scene);
// The online status (avatar in the sign-in's colour, display name, the log-in button after a failed
// sign-in) and the way to the Leaderboard scene, top right of _canvas.
void AddOnlineStatus(ComposedScene& _scene, Runtime::GameObject& _canvas);
inline constexpr const char* LeaderboardSceneName = "Leaderboard";
// A game's online side: the level's name, the game-over statistics upload of player one's
// statistics (after AddSession) and the game-over tracking.
void AddOnlineGame(ComposedScene& _scene, const std::string& _levelName);

// The round: game state and end of game, the game settings, the gameplay hub, the board (points,
// lines, input), the row check and the board recorder, the turn cycle, the two seats with their
// pieces, and the phase tree. A Perfect seat on a board of more than 9 points throws
// std::invalid_argument before anything is added.
void AddRound(ComposedScene& _scene, const VersusSceneSettings& _round, const Seats& _seats);

// A plain status line (whose turn, phase, seconds left, who won) for the scenes without a HUD.
void AddStatusLine(ComposedScene& _scene);

// The session with its frame statistics and both players' statistics. Single rounds count wins while
// the same scene is replayed; session rounds keep their session across the scene change.
void AddSession(ComposedScene& _scene, Engine::SessionConfig& _session, bool _sessionRounds);
// The effects manager, on the shared effects mixer.
void AddEffects(ComposedScene& _scene);
// The marks on the board: the selected piece's destinations, the last move, the winning row.
void AddBoardMarks(ComposedScene& _scene);
// The keyboard's and gamepad's ring over the board, pressing for the person on turn on this device.
void AddBoardCursor(ComposedScene& _scene);
// Both players' banners, the turn timer (and the session timer), the phase and illegal-move notices.
void AddHud(ComposedScene& _scene, bool _sessionTimer);
// The single round's end: winner, row, moves, time, Play Again (reloads _sceneName) and Main Menu.
void AddGameOverPanel(ComposedScene& _scene, const std::string& _sceneName);
// The online round's end: the same texts, Play Again (the master reloads _sceneName, the room's game
// scene, for both devices; the other device asks it to) and Lobby (this device leaves the room).
void AddOnlineGameOverPanel(ComposedScene& _scene, const std::string& _sceneName);
// A session round's end: the same texts for a few seconds, then _sceneName loads the next round.
void AddRoundCompletedPanel(ComposedScene& _scene, const std::string& _sceneName);
// Taking moves back (one move between two people, back to the person's previous turn against the
// computer) and the HUD's Take back button.
void AddTakeBack(ComposedScene& _scene);
// The pause menu and the HUD's button that opens it.
void AddPauseMenu(ComposedScene& _scene);
// The background music, muted at its first frame when the stored preference is off.
void AddMusic(ComposedScene& _scene);

// Where a scene shows advertisements (never in online rounds).
enum class AdsPlacement : std::uint8_t
{
    // A banner over a placeholder at the bottom of the screen.
    MainMenu,
    // A bottom banner that shows with the game-over panel, and after every third finished game the
    // interstitial, between this round and the next.
    ResultPanel,
    // The same banner with a session's round-completed panel, which loads the next round by itself a
    // few seconds later: no interstitial there (it would go before its close button shows).
    RoundCompletedPanel,
};
// The scene's advertising hub and placements on the run's ad services (made by the first scene with
// advertisements: both managers and the house ad network). The player's "Show advertisements" choice
// hides them all.
void AddAds(ComposedScene& _scene, AdsPlacement _placement);

// A screen-space canvas with an event system reading the player's pointer and keys.
Runtime::Canvas& AddCanvas(ComposedScene& _scene, const char* _name, int _sortingOrder = 0);

} // namespace Quorvel::Game::Tessik::Scenes
