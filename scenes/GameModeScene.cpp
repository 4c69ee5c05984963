#include "scenes/GameModeScene.h"

#include "game/Engine/AI/AIDifficultyPreference.h"
#include "game/Engine/Preferences/PlayerNamesPreference.h"
#include "game/Engine/Preferences/TurnTimePreference.h"
#include "scenes/GameModes.h"

namespace Quorvel::Game::Tessik::Scenes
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

void BuildGameModeScene(Runtime::World& _world, const GameModeSceneSettings& _settings)
{
    ComposedScene scene = AddEngineRoot(_world, SystemSetUp::Game);
    AddOnlineRoot(scene);
    AddRound(scene, _settings.round, _settings.seats);
    AddSession(scene, *_settings.session, _settings.sessionRounds);
    AddOnlineGame(scene, _settings.sceneName);
    AddEffects(scene);
    AddBoardMarks(scene);
    AddBoardCursor(scene);
    AddHud(scene, _settings.sessionRounds);
    if (_settings.sessionRounds)
    {
        AddRoundCompletedPanel(scene, _settings.sceneName);
    }
    else
    {
        AddGameOverPanel(scene, _settings.sceneName);
    }
    AddAds(scene, _settings.sessionRounds ? AdsPlacement::RoundCompletedPanel : AdsPlacement::ResultPanel);
    AddTakeBack(scene);
    AddPauseMenu(scene);
    AddMusic(scene);
}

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

GameModeSceneSettings GameModeSettings(const GameMode& _mode, std::string_view _boardSize)
{
    GameModeSceneSettings settings;
    settings.sceneName = std::string(_mode.prefix) + std::string(_boardSize);
    const bool small = _boardSize == "3x3";
    settings.round = small ? VersusSettings(3, 3, 3, 2.0f) : VersusSettings(5, 5, 4, 1.5f);
    Engine::TurnTimePreference::ApplyTo(settings.round.gameSettings);
    // Two people on one device go by the names they gave their seats in the main menu.
    settings.round.playerOneName = _mode.computer ? "Green" : Engine::PlayerNamesPreference::Name(0);
    settings.round.playerTwoName = _mode.computer ? "Computer" : Engine::PlayerNamesPreference::Name(1);
    if (_mode.computer)
    {
        // The difficulty chosen in the main menu; the perfect opponent is a mode of its own.
        const Engine::AIDifficulty difficulty = Engine::AIDifficultyPreference::Stored();
        settings.seats[1] = ComputerSeat(
            difficulty == Engine::AIDifficulty::Perfect ? Engine::AIDifficulty::Normal : difficulty);
    }
    settings.sessionRounds = _mode.session;
    settings.session = _mode.session ? &TimedSessionConfig() : &SingleRoundsSession();
    return settings;
}

} // namespace Quorvel::Game::Tessik::Scenes
