// The frame loop of a 5 x 5 round against the computer while the computer thinks: the person places
// on the centre, then frames run until the computer's piece is down, through a deploy search that
// grows to its byte cap under the game's 10 s time-out. Each frame is the engine's whole frame (input,
// updates, routines with the computer's once-a-frame poll, end of frame) followed by a 1 ms sleep standing in
// for presenting, so the figure includes the time the main thread waits for a core the workers hold. Run it
// pinned to two cores (taskset -c 0,1) to see it compete with the workers. Target: longest frame < 20 ms.
// Reported over all iterations: longest_frame_ms, the longest frame-to-frame interval;
// longest_frame_own_work_ms, that frame's own work (the rest is sleep and waiting for a core);
// longest_work_ms, the longest own work of any frame.
#include "game/Engine/AI/AIWorkerPool.h"
#include "game/Engine/Board/LevelPropsTileLineManger.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"
#include "runtime/space/Camera.h"
#include "scenes/ComputerScene.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

namespace
{
using namespace Quorvel::Game::Tessik;
using Clock = std::chrono::steady_clock;

Scenes::ComputerSceneSettings FiveByFive()
{
    Scenes::ComputerSceneSettings settings;
    Engine::GameSettings& game = settings.versus.gameSettings;
    game.boardSize = {5, 5};
    game.gamePiecesPerPlayer = 5;
    game.winRowCount = 4;
    game.enablePlayerTurnTime = false;
    settings.versus.pointSpacing = 1.5f;
    settings.versus.startingPlayerIndex = 0;
    settings.aiSettings = {}; // the game's: a 10 s time-out, and the tree's byte cap
    return settings;
}

void PressAt(Runtime::World& _world, Runtime::FrameLoop& _loop, Runtime::Vector3 _worldPoint)
{
    const Runtime::Vector3 screen = Runtime::Camera::Main(_world)->WorldToScreenPoint(_worldPoint);
    _world.Input().MoveMouse({screen.x, screen.y});
    _world.Input().PressMouseButton(0);
    _loop.RunFrame();
    _world.Input().ReleaseMouseButton(0);
    _loop.RunFrame();
    _loop.RunFrame();
}

void BM_LongestFrameWhileTheComputerThinks5x5(benchmark::State& _state)
{
    const Runtime::AudioDevice audio(true);
    Clock::duration longestFrame{0};
    Clock::duration longestFrameOwnWork{0};
    Clock::duration longestWork{0};
    std::int64_t frames = 0;
    for (auto _ : _state)
    {
        Runtime::World world;
        Runtime::SimulatedClock clock;
        Runtime::FrameLoop loop(world, clock);
        {
            const Runtime::World::AwakeBatch batch(world);
            Scenes::BuildComputerScene(world, FiveByFive());
        }
        loop.RunFrame();
        loop.RunFrame();
        const auto& players = Engine::PlayersTurnManager::Instance()->Players();
        Engine::PlayerController& person = *players[0];
        Engine::LevelPropsTileData& centre =
            *Engine::LevelPropsTilesManager::Instance()->Tiles().at({2, -2, 0});
        PressAt(world, loop, person.MetaData()->GamePieces[0]->Transform().Position());
        PressAt(world, loop, Engine::LevelPropsTileLineManger::Instance()->PointPosition(centre));

        const auto* turns = Engine::PlayersTurnManager::Instance();
        while (turns->ActivePlayer() == &person) // the person's piece slides to the centre
        {
            loop.RunFrame();
        }

        auto frameStart = Clock::now();
        while (turns->ActivePlayer() != &person)
        {
            const auto workStart = Clock::now();
            loop.RunFrame();
            const auto work = Clock::now() - workStart;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto now = Clock::now();
            if (now - frameStart > longestFrame)
            {
                longestFrame = now - frameStart;
                longestFrameOwnWork = work;
            }
            longestWork = std::max(longestWork, work);
            frameStart = now;
            ++frames;
        }
        // The search's worker may run on past the press; it must not overlap the next iteration.
        Engine::AIWorkerPool::WaitIdle();
    }
    const auto milliseconds = [](Clock::duration _duration)
    { return std::chrono::duration<double, std::milli>(_duration).count(); };
    _state.counters["longest_frame_ms"] = milliseconds(longestFrame);
    _state.counters["longest_frame_own_work_ms"] = milliseconds(longestFrameOwnWork);
    _state.counters["longest_work_ms"] = milliseconds(longestWork);
    _state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LongestFrameWhileTheComputerThinks5x5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
