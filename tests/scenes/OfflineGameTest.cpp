/*
 * Plays whole offline games from the menu to their end screens: a single round, a timed session,
 * the computer modes, pausing and the sound options. Tests mostly enter through the menu, so the
 * scene they reach also proves the menu's wiring, and then read labels, managers and scene names.
 * Managers and widgets are looked up again after a scene change, because they belong to the scene.
 * Settings pass from menu to game through the preference store, which the fixture keeps in a
 * folder of its own.
 */
#include "core/Engine/GameState/GameStateManager.h"
#include "core/System/Platform/SystemMetaData.h"
#include "game/Engine/AI/AIDifficultyPreference.h"
#include "game/Engine/AI/Behaviours/AIGamePieceSelectionBehaviour.h"
#include "game/Engine/AI/Behaviours/AIPlayOpponentBehaviour.h"
#include "game/Engine/Audio/BGMusicManager.h"
#include "game/Engine/Game/Session/GlobalSessionManager.h"
#include "game/Engine/Players/PlayerAIManager.h"
#include "game/Engine/Preferences/PlayerPrefManager.h"
#include "runtime/scene/SceneRegistry.h"
#include "scenes/GameModeScene.h"
#include "scenes/GameModes.h"
#include "tests/scenes/OfflineGameFixture.h"

#include <fstream>
#include <sstream>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using Core::Engine::GameState;

class OfflineGameTest : public OfflineGameFixture
{
protected:
    // Loads the menu afresh, picks the mode and then the size, and returns once Play has had two
    // frames to change the scene.
    void StartFromMenu(const std::string& _mode, const std::string& _size)
    {
        Load("MainMenu");
        Click(_mode);
        Click<Runtime::Toggle>(_size);
        // Only the size is compared, because a mode's button text need not match its scene:
        // "Session vs Computer" with "5x5" starts "Session5x5". Callers check the full scene name.
        EXPECT_TRUE(Core::CoreSystem::SystemMetaData::Instance()->GameSceneName.ends_with(_size));
        Click("Play");
        Frames(2);
    }

    // Must be read before the first move, as the active player changes with the turns.
    std::string Starter() const { return ActivePlayer()->MetaData()->playerName; }
};

TEST_F(OfflineGameTest, ARoundFromTheMenuEndsOnTheGameOverPanel)
{
    StartFromMenu("Two Players", "3x3");
    ASSERT_EQ(ActiveScene(), "TwoPlayers3x3");
    // Who starts is not assumed; the starter is made the winner so that the counts below are
    // fixed.
    const auto winner = Starter();
    EXPECT_TRUE(Shows("00:30")) << "the turn timer";
    EXPECT_TRUE(Shows("Your turn"));

    WinTopRow(winner);
    EXPECT_TRUE(Shows("Player " + winner + " Wins"));
    EXPECT_TRUE(Shows("Won by Horizontal alignment"));
    // The winner's own moves. The starter places three pieces and the opponent two in between,
    // five in all, yet 3 is shown.
    EXPECT_TRUE(Shows("Move Count - 3"));
    bool gameTime = false;
    // The seconds depend on how long the round took, so only the beginning of the text is fixed.
    for (auto* label : world.FindObjectsOfType<Runtime::TextLabel>())
        gameTime |= label->Text().starts_with("Game Time - 0m:");
    EXPECT_TRUE(gameTime);

    Click("Play Again");
    Frames(2);
    EXPECT_EQ(ActiveScene(), "TwoPlayers3x3");
    EXPECT_TRUE(Shows("1")) << "the winner's score counts the replayed scene's rounds";
}

// The menu's session is against the computer, whose moves a test cannot choose; this one is the same
// session scene with two people, so that one of them can win both rounds.
constexpr GameMode TwoPeopleSession{"TwoPeopleSession", "Session", true, false, false};
// Registered while this file's globals are initialised, before a test runs, so that the scene can
// be loaded by name like the game's own.
const Runtime::SceneRegistration
    twoPeopleSession("TwoPeopleSession3x3", [](Runtime::World& _world)
                     { BuildGameModeScene(_world, GameModeSettings(TwoPeopleSession, "3x3")); });

TEST_F(OfflineGameTest, ASessionOfTwoRoundsCarriesTheScoreAndEndsOnItsSummary)
{
    // A 30 s session: two quick rounds and the start of a third, which the count-down ends.
    struct ShortSession
    {
        // The member's initialiser runs before this body, so duration holds the old value by the
        // time 30 is written. The destructor puts it back even when an ASSERT leaves the test
        // early, which keeps the short session from reaching other tests in the process.
        ShortSession() { TimedSessionConfig().SessionDuration = 30; }
        ~ShortSession() { TimedSessionConfig().SessionDuration = duration; }
        double duration = TimedSessionConfig().SessionDuration;
    } shortSession;
    Load("TwoPeopleSession3x3");
    for (int round = 0; round < 2; ++round)
    {
        // Green wins whoever starts, since WinTopRow places for the player whose turn it is.
        WinTopRow("Green");
        EXPECT_TRUE(Shows("Player Green Wins"));
        EXPECT_TRUE(Shows("Next round..."));
        // The next round is recognised by the notice disappearing with the old scene; nothing is
        // clicked.
        ASSERT_TRUE(RunUntil([&] { return !Shows("Next round..."); }, 400)) << "the next round loads itself";
        Frames(2);
    }
    EXPECT_TRUE(Shows("2")) << "Green's score in the third round";

    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "SessionEnd"; }, 40 * 60));
    Frames(2);
    EXPECT_TRUE(Shows("Session over"));
    EXPECT_TRUE(Shows("Horizontal")) << "most won by";
    // Each active label reading exactly "Green" adds one. Longer texts that contain the name do
    // not count, so two rounds won give 2.
    int rows = 0;
    for (auto* label : world.FindObjectsOfType<Runtime::TextLabel>())
        rows += label->Text() == "Green" && label->Owner().ActiveInHierarchy();
    EXPECT_EQ(rows, 2) << "one row per decided round";
    EXPECT_TRUE(Shows("1") && Shows("2")) << "row numbers and the wins total";
}

TEST_F(OfflineGameTest, TheComputerModesPutTheComputerInSeatTwo)
{
    StartFromMenu("Session vs Computer", "5x5");
    EXPECT_EQ(ActiveScene(), "Session5x5");
    EXPECT_TRUE(Shows("Computer"));
    EXPECT_TRUE(Shows("Session")) << "the session timer";
    Load("MainMenu");
    StartFromMenu("Versus Computer", "3x3");
    EXPECT_EQ(ActiveScene(), "VersusComputer3x3");
    EXPECT_NE(world.FindObjectOfType<Engine::PlayerAIManager>(), nullptr);
}

// The menu's difficulty is stored when chosen and read by the modes against the computer: Hard and
// Easy seat their own behaviour, Normal the two search behaviours; the choice is still shown in the
// next run's menu.
TEST_F(OfflineGameTest, TheChosenDifficultyIsStoredAndPlaysTheComputersSeat)
{
    Load("MainMenu");
    Click<Runtime::Toggle>("Hard");
    EXPECT_EQ(Engine::AIDifficultyPreference::Stored(), Engine::AIDifficulty::Hard);
    // StartFromMenu loads the menu again, so the difficulty reaches the game through the store and
    // not through the toggle clicked above.
    StartFromMenu("Versus Computer", "5x5");
    ASSERT_EQ(ActiveScene(), "VersusComputer5x5");
    const auto* seat = world.FindObjectOfType<Engine::AIPlayOpponentBehaviour>();
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->difficulty, Engine::AIDifficulty::Hard);
    // Hard decides with its own behaviour, so the search behaviour that Normal uses must be
    // absent: exactly one kind may play the seat.
    EXPECT_EQ(world.FindObjectOfType<Engine::AIGamePieceSelectionBehaviour>(), nullptr);

    Engine::PlayerPrefs::UseFolder(prefsFolder); // the next run
    Load("MainMenu");
    // False also when no toggle has that name.
    const auto shownOn = [&](const std::string& _name)
    {
        for (auto* toggle : world.FindObjectsOfType<Runtime::Toggle>())
            if (toggle->Owner().Name() == _name)
                return toggle->IsOn();
        return false;
    };
    EXPECT_TRUE(shownOn("Hard"));
    EXPECT_FALSE(shownOn("Normal"));
    Click<Runtime::Toggle>("Easy");
    StartFromMenu("Session vs Computer", "3x3");
    ASSERT_NE(world.FindObjectOfType<Engine::AIPlayOpponentBehaviour>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Engine::AIPlayOpponentBehaviour>()->difficulty,
              Engine::AIDifficulty::Easy);

    // Back to Normal after Easy: the seat is chosen anew for each game scene, and the two checks
    // are the reverse of those for Hard.
    Load("MainMenu");
    Click<Runtime::Toggle>("Normal");
    StartFromMenu("Versus Computer", "3x3");
    EXPECT_EQ(world.FindObjectOfType<Engine::AIPlayOpponentBehaviour>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<Engine::AIGamePieceSelectionBehaviour>(), nullptr);
}

TEST_F(OfflineGameTest, PauseStopsTheGameUntilOkEscapeOpensItAndLeavingAsksFirst)
{
    StartFromMenu("Two Players", "5x5");
    ASSERT_EQ(ActiveScene(), "TwoPlayers5x5");
    const auto state = [] { return Core::Engine::GameStateManager::Instance()->State(); };
    Click("II");
    Frames(2);
    EXPECT_EQ(state(), GameState::Paused);
    // A time scale of 0 stops the game's clock, but frames and input go on, which is why OK can
    // still be clicked.
    EXPECT_EQ(world.Time().TimeScale(), 0);
    Click("OK");
    Frames(2);
    EXPECT_EQ(state(), GameState::Started);
    EXPECT_EQ(world.Time().TimeScale(), 1);

    // The key is held for two frames and then released; without the release the next call would
    // not be a new press.
    const auto escape = [&]
    {
        world.Input().PressKey(Runtime::KeyCode::Escape);
        Frames(2);
        world.Input().ReleaseKey(Runtime::KeyCode::Escape);
        Frames(2);
    };
    escape();
    EXPECT_EQ(ActiveScene(), "TwoPlayers5x5") << "Escape in a game opens the pause menu";
    EXPECT_EQ(state(), GameState::Paused);
    escape();
    EXPECT_EQ(state(), GameState::Started) << "and closes it again";

    // Leaving goes through the pause menu. After Stay the menu is still open, so Main Menu can be
    // clicked again without another Escape.
    escape();
    Click("Main Menu");
    EXPECT_TRUE(Shows("Leave this game?"));
    Click("Stay");
    EXPECT_FALSE(Shows("Leave this game?"));
    EXPECT_EQ(ActiveScene(), "TwoPlayers5x5");
    Click("Main Menu");
    Click("Leave");
    Frames(2);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    // In the main menu Escape has no game to pause and must not change the scene.
    escape();
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(OfflineGameTest, SoundOptionsAreStoredAndSurviveARestart)
{
    Load("MainMenu");
    Click("Options");
    // Both sounds start switched on, so one click each turns them off.
    Click<Runtime::Toggle>("Sound effects");
    Click<Runtime::Toggle>("Music");
    EXPECT_TRUE(Core::Engine::BGMusicManager::Instance()->AreAllAudioSourcesMuted());
    EXPECT_FALSE(Engine::PlayerPrefManager::Instance()->SoundEffectEnabled());

    // Read from the disk rather than through the store, to show that the click alone has written
    // the file; the test saves nothing itself.
    std::ifstream file(prefsFolder / Runtime::PreferenceStore::defaultFileName);
    std::stringstream contents;
    contents << file.rdbuf();
    EXPECT_NE(contents.str().find("\"SoundEffectEnabled\": 0"), std::string::npos) << contents.str();

    Engine::PlayerPrefs::UseFolder(prefsFolder); // the next run
    // Reopens the panel in the same menu scene, so the setting is read after the store was changed
    // but without a load.
    Click("Back");
    Click("Options");
    EXPECT_FALSE(Engine::PlayerPrefManager::Instance()->BackgroundSoundEnabled());
    Load("TwoPlayers3x3");
    EXPECT_TRUE(Core::Engine::BGMusicManager::Instance()->AreAllAudioSourcesMuted()) << "muted at start";
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
