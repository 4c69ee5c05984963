/*
 * Provides the scenes for session tests: a playable round without a board and an end scene, both
 * registered by name with the test world. Loading a scene runs its builder, which creates fresh
 * components and stores pointers to them here, while the session configuration stays in the
 * fixture and carries over from round to round. Flags and hooks are read during the build, so a
 * test sets them before calling Load. EndRound then raises the event that finishes a round.
 */
#pragma once

#include "core/Engine/Common/MVCBase/UIController.h"
#include "core/Engine/GameState/EndGameTriggeredEventArgs.h"
#include "core/Engine/Stats/PlayerOneStatsManager.h"
#include "core/Engine/Stats/StatElapseTime.h"
#include "core/System/Scene/GlobalSceneManager.h"
#include "game/Engine/Game/Session/GlobalSessionManager.h"
#include "game/Engine/Game/Session/SessionController.h"
#include "game/Engine/Game/Session/SessionFrameStatsBehaviour.h"
#include "game/Engine/Game/Session/SessionManager.h"
#include "game/Engine/Game/Session/StatCurrentGameWin.h"
#include "game/Engine/Game/Session/StatSessionWins.h"
#include "game/Engine/Gameplay/EndGame/EndGameGamePiecesInARowModel.h"
#include "game/Engine/Gameplay/EndGame/EndGameTimedOutModel.h"
#include "game/Engine/Players/PlayerAIManager.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayerOneManager.h"
#include "game/Engine/Players/PlayerTwoManager.h"
#include "tests/core/CoreTestWorld.h"

#include <functional>

namespace Quorvel::Game::Tessik::Tests
{

// A game scene without a board: the engine objects, the session objects, two players with their
// statistics, and whatever a test adds. Rounds end by EndRound, as the win rules would end them.
struct SessionSceneFixture
{
    static constexpr const char* roundScene = "Round";
    static constexpr const char* endScene = "SessionEnd";

    // The builders capture this fixture and run at each load, not here, so options set after
    // construction still take effect. The fixture must stay at its address for as long as the
    // scenes can be loaded.
    SessionSceneFixture()
    {
        // 600 s is 2400 frames, far more than a test runs, so the session ends by time only where
        // a test shortens it.
        config.SessionDuration = 600;
        config.EndScene = endScene;
        test.scenes.Register(roundScene, [this](Runtime::World& _world) { BuildRound(_world); });
        test.scenes.Register(
            endScene,
            [this](Runtime::World& _world)
            {
                _world.CreateGameObject("Global").AddComponent<Core::CoreSystem::GlobalSceneManager>();
                if (buildEnd)
                    buildEnd(_world);
            });
    }

    void BuildRound(Runtime::World& _world)
    {
        using namespace Engine;
        // Comes first because the session manager and the players take their update manager from
        // it. The assignment also releases the engine objects of the round before.
        engine = std::make_unique<Core::Tests::EngineObjects>(_world);
        _world.CreateGameObject("Global").AddComponent<Core::CoreSystem::GlobalSceneManager>();
        _world.CreateGameObject("GlobalSession").AddComponent<GlobalSessionManager>();
        auto& session = _world.CreateGameObject("Session");
        sessionController = &session.AddComponent<SessionController>();
        sessionManager = &session.AddComponent<SessionManager>();
        sessionManager->sessionConfig = &config;
        sessionManager->updateManager = engine->updateManager;
        sessionManager->resetSessionOnSceneChange = resetOnSceneChange;
        session.AddComponent<SessionFrameStatsBehaviour>();
        uiController = &_world.CreateGameObject("UI").AddComponent<Core::Engine::UIController>();

        // Players are created before the statistics, which are tied to player one below.
        playerOne = &AddPlayer<PlayerOneManager>(_world, "Ann");
        playerTwo = secondIsComputer ? &AddPlayer<PlayerAIManager>(_world, "Computer")
                                     : &AddPlayer<PlayerTwoManager>(_world, "Bob");

        auto& stats = _world.CreateGameObject("PlayerOneStats");
        stats.AddComponent<Core::Engine::PlayerOneStatsManager>();
        elapseTime = &AddStat<Core::Engine::StatElapseTime>(stats, "GameTime", "Time");
        sessionWins = &AddStat<StatSessionWins>(stats, "SessionWins", "Wins");
        sessionWins->playerController = playerOne;
        currentGameWin = &AddStat<StatCurrentGameWin>(stats, "CurrentGameWin", "Win");
        currentGameWin->playerController = playerOne;
        // Runs last, so a hook can already use every pointer set above.
        if (buildRound)
            buildRound(_world);
    }

    // Builds the hierarchy of one player: the manager on the root, the controller and its data on
    // a child. The name given here is the one that appears as the winner's name in the recorded
    // statistics.
    template <class Manager> Engine::PlayerController& AddPlayer(Runtime::World& _world, const char* _name)
    {
        auto& root = _world.CreateGameObject(_name);
        root.AddComponent<Manager>().updateManager = engine->updateManager;
        auto& player = root.CreateChild("Controller");
        auto& controller = player.AddComponent<Engine::PlayerController>();
        player.AddComponent<Engine::PlayerMetaData>().playerName = _name;
        return controller;
    }

    template <class Stat>
    Stat& AddStat(Runtime::GameObject& _manager, const char* _name, const char* _display)
    {
        auto& stat = _manager.CreateChild(_name).AddComponent<Stat>();
        // The statistic sits on a child object, so it is told which object carries its manager.
        stat.statsManagerGameObject = &_manager;
        stat.Name(_name);
        stat.DisplayName(_display);
        return stat;
    }

    void Load(const char* _scene)
    {
        test.world.Scenes().LoadScene(_scene);
        // Lets the requested scene be built and started. Pointers read from the fixture before
        // this call belong to the previous scene.
        test.Frames();
    }

    // Ends the round as the win rules do, and lets every deferred delivery happen.
    void EndRound(Engine::PlayerController& _winner,
                  std::shared_ptr<const Core::Engine::IEndGame> _reason = nullptr)
    {
        // The winner argument is used only for this default, a horizontal row. When a reason is
        // passed in, the outcome comes from that reason alone.
        if (!_reason)
            _reason = std::make_shared<Engine::EndGameGamePiecesInARowModel>(
                &_winner, Engine::GamePiecesInARowType::Horizontal);
        Core::Engine::EndGameTriggeredEventArgs args(engine->endGameController, _reason);
        engine->endGameController->EndGameTriggered(engine->endGameController, args);
        // These four frames count as playing time and add 1 s to the round's duration.
        test.Frames(4);
    }

    // Each frame lasts 0.25 s, which binary floating point holds exactly, so tests can compare
    // summed times without rounding errors.
    Core::Tests::CoreTestWorld test{0.25};
    Engine::SessionConfig config;
    bool resetOnSceneChange = false;
    bool secondIsComputer = false;
    // Optional hooks for a test's own objects, skipped when empty. They differ from the BuildRound
    // method only in the case of the first letter.
    std::function<void(Runtime::World&)> buildRound;
    std::function<void(Runtime::World&)> buildEnd;

    std::unique_ptr<Core::Tests::EngineObjects> engine;
    // The world owns the components behind these pointers. They are null until the first round
    // loads and are set again by every BuildRound; loading the end scene does not reset them, so
    // they should not be used after it.
    Engine::SessionController* sessionController = nullptr;
    Engine::SessionManager* sessionManager = nullptr;
    Core::Engine::UIController* uiController = nullptr;
    Engine::PlayerController* playerOne = nullptr;
    Engine::PlayerController* playerTwo = nullptr;
    Core::Engine::StatElapseTime* elapseTime = nullptr;
    Engine::StatSessionWins* sessionWins = nullptr;
    Engine::StatCurrentGameWin* currentGameWin = nullptr;
};

} // namespace Quorvel::Game::Tessik::Tests
