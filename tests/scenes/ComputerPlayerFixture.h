#pragma once

#include "core/System/Logging/Logging.h"
#include "game/Engine/AI/AIWorkerPool.h"
#include "runtime/events/EventCallback.h"
#include "runtime/log/LogCapture.h"
#include "scenes/ComputerScene.h"
#include "tests/scenes/VersusRoundFixture.h"

#include <chrono>

namespace Quorvel::Game::Tessik::Scenes
{

// Rounds against the computer, headless: the versus fixture's presses for the person, with logging
// on and captured for the computer's timing lines. The computer thinks in real milliseconds, so it
// is waited for by wall-clock time, not by a frame count.
class ComputerPlayerFixture : public VersusRoundFixture
{
protected:
    void SetUp() override { Core::CoreSystem::Logging::EnableLogging = true; }

    void TearDown() override
    {
        if (auto* controller = Core::Engine::GameStateController::Instance())
            controller->GameStateEndedEvent.Unsubscribe(ended);
        VersusRoundFixture::TearDown();
        // Workers past their time-out hold only copies, but must not outlive the test's log capture.
        Engine::AIWorkerPool::WaitIdle();
        Core::CoreSystem::Logging::EnableLogging = false;
    }

    // Player two is the computer; no turn time, so only the computer's own time-outs count.
    static ComputerSceneSettings Computer(VersusSceneSettings _versus, std::int32_t _timeout = 10000)
    {
        _versus.gameSettings.enablePlayerTurnTime = false;
        ComputerSceneSettings settings{_versus, {}};
        settings.aiSettings.timeout = _timeout;
        settings.aiSettings.maxTreeBytes = std::int64_t{96} << 20; // tests stay well under 100 MiB
        return settings;
    }

    static VersusSceneSettings FiveByFive()
    {
        VersusSceneSettings settings = ThreeByThree();
        settings.gameSettings.boardSize = {5, 5};
        settings.gameSettings.gamePiecesPerPlayer = 5;
        settings.gameSettings.winRowCount = 4;
        settings.pointSpacing = 1.5f;
        return settings;
    }

    void StartComputer(const ComputerSceneSettings& _settings)
    {
        {
            Runtime::World::AwakeBatch batch(world);
            BuildComputerScene(world, _settings);
        }
        Core::Engine::GameStateController::Instance()->GameStateEndedEvent.Subscribe(ended);
        Frames(2);
    }

    // A versus round whose seats are both pressed by the test until one is handed to the computer.
    void StartVersus(VersusSceneSettings _settings)
    {
        _settings.gameSettings.enablePlayerTurnTime = false;
        Start(_settings);
    }

    // Runs frames until the condition holds or _seconds of wall-clock time have passed.
    bool RunFor(const std::function<bool()>& _condition, double _seconds = 20.0)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(_seconds);
        while (!_condition())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            loop.RunFrame();
        }
        return true;
    }

    // Waits until the computer's turn has passed back (or the game has ended).
    bool AwaitComputerMove(double _seconds = 20.0)
    {
        Engine::PlayerController* computer = ActivePlayer();
        return RunFor([&] { return ActivePlayer() != computer || GameEnded(); }, _seconds);
    }

    int PiecesOnBoard(const Engine::PlayerController& _player) const
    {
        int placed = 0;
        for (const auto& piece : _player.MetaData()->GamePieces)
            placed += piece->MetaData()->TileData != nullptr ? 1 : 0;
        return placed;
    }

    bool Logged(std::string_view _text) const { return log.Contains(Runtime::LogLevel::Info, _text); }

    Runtime::LogCapture log;

private:
    Runtime::EventCallback<Core::Engine::GameStateEndedEventArgs> ended{
        [this](Runtime::EventSender, Core::Engine::GameStateEndedEventArgs& _args)
        {
            endReason = _args.EndGame();
            ++endings;
        }};
};

} // namespace Quorvel::Game::Tessik::Scenes
