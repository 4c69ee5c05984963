#pragma once

#include "game/Engine/Game/Session/SessionConfig.h"
#include "scenes/VersusScene.h"
#include "scenes/parts/SceneParts.h"

#include <string>

namespace Runtime
{
class World;
}

namespace Quorvel::Game::Tessik::Scenes
{

// What a game scene of a menu mode adds to the round: its session and how its round ends on screen.
struct GameModeSceneSettings
{
    std::string sceneName;
    VersusSceneSettings round;
    Seats seats;
    // The session asset the mode's scenes share; it lives for the whole run.
    Engine::SessionConfig* session = nullptr;
    // Session rounds show the round-completed panel and go on to the next round by themselves, and
    // their session outlives a scene change; single rounds show the game-over panel with its buttons.
    bool sessionRounds = false;
};

// The engine root with the game's system set-up, the round, the session with the players'
// statistics, the effects, the HUD with the phase and illegal-move notices, the result panel, the
// pause menu and the music.
void BuildGameModeScene(Runtime::World& _world, const GameModeSceneSettings& _settings);

} // namespace Quorvel::Game::Tessik::Scenes

namespace Quorvel::Game::Tessik::Scenes
{

struct GameMode;

// The settings of a mode's scene on one board size ("3x3" or "5x5"): the board, pieces and row of
// that size, 30 seconds a turn, and the mode's session asset.
GameModeSceneSettings GameModeSettings(const GameMode& _mode, std::string_view _boardSize);

// The asset the single-round scenes share: wins count while the same scene is replayed.
Engine::SessionConfig& SingleRoundsSession();

// The asset the session scenes share: three minutes, ending on the session's summary. Tests shorten it.
Engine::SessionConfig& TimedSessionConfig();

} // namespace Quorvel::Game::Tessik::Scenes
