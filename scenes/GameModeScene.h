#pragma once

#include "game/Engine/AI/AISettings.h"
#include "game/Engine/Game/Session/SessionConfig.h"
#include "scenes/ComputerScene.h"
#include "scenes/VersusScene.h"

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
    // Player two is the computer, playing with these settings.
    bool computerOpponent = false;
    Engine::AISettings aiSettings;
    ComputerOpponent opponent = ComputerOpponent::MinMax;
    // The session asset the mode's scenes share; it lives for the whole run.
    Engine::SessionConfig* session = nullptr;
    // Session rounds show the round-completed panel and go on to the next round by themselves, and
    // their session outlives a scene change; single rounds show the game-over panel with its buttons.
    bool sessionRounds = false;
};

// The round of the versus builder, with the session, the players' statistics, the HUD, the phase and
// illegal-move notices, the pause menu, the result panel, the effects mixer and the music.
void BuildGameModeScene(Runtime::World& _world, const GameModeSceneSettings& _settings);

} // namespace Quorvel::Game::Tessik::Scenes

namespace Quorvel::Game::Tessik::Scenes
{

struct GameMode;

// The settings of a mode's scene on one board size ("3x3" or "5x5"): the board, pieces and row of
// that size, 30 seconds a turn, and the mode's session asset.
GameModeSceneSettings GameModeSettings(const GameMode& _mode, std::string_view _boardSize);

// The asset the session scenes share: three minutes, ending on the session's summary. Tests shorten it.
Engine::SessionConfig& TimedSessionConfig();

} // namespace Quorvel::Game::Tessik::Scenes
