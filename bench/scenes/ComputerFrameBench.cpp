// The frame loop of the game's "Computer5x5" round while the computer thinks, with the game's own
// settings (its 10 s time-out, the tree's byte cap, the computer's memory pre-faulted at load): frames
// run until the computer's piece is down, through its opening when the scene has it start, else
// through its answer to the person's piece on the centre. Each frame is the
// engine's whole frame (input, updates, routines with the computer's once-a-frame poll, end of frame)
// followed by a 1 ms sleep standing in for presenting, so the figure includes the time the main
// thread waits for a core. Goal: the longest frame under 20 ms.
//
// Beside it, what the machine does to the same loop: the main thread's wait for a core in that frame
// (the kernel's run-queue delay), and the longest frame of as many frames with nothing thinking, run
// right after. On a machine that other programs load, a frame waits for a core whoever holds it.
// Run it pinned to two cores (taskset -c 2,3 in front) to see it compete with the workers.
#include "bench/runtime/support/BenchGoals.h"
#include "game/Engine/AI/AIWorkerPool.h"
#include "game/Engine/Board/LevelPropsTileLineManger.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Players/PlayerAIManager.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "game/Engine/Preferences/PlayerPrefs.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"
#include "runtime/space/Camera.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace
{
using namespace Quorvel::Game::Tessik;
namespace Core = Quorvel::Core;
using Clock = std::chrono::steady_clock;

constexpr double GoalMs = 20.0;

// The calling thread's time waiting on the run queue so far, in ms (Linux's schedstat), 0 elsewhere.
double RunQueueWaitMs()
{
    char text[128] = {};
    const int file = ::open("/proc/thread-self/schedstat", O_RDONLY);
    if (file < 0)
        return 0;
    const ssize_t length = ::read(file, text, sizeof text - 1);
    ::close(file);
    unsigned long long running = 0, waiting = 0;
    if (length <= 0 || std::sscanf(text, "%llu %llu", &running, &waiting) != 2)
        return 0;
    return static_cast<double>(waiting) / 1e6;
}

double Milliseconds(Clock::duration _duration)
{
    return std::chrono::duration<double, std::milli>(_duration).count();
}

// The longest frame of a stretch of frames, its own work and its wait for a core.
struct LongestFrame
{
    double intervalMs = 0, workMs = 0, waitMs = 0;

    void Keep(const LongestFrame& _frame)
    {
        if (_frame.intervalMs > intervalMs)
            *this = _frame;
    }
};

// Runs frames as the game does (a frame, then 1 ms for presenting) while _running holds, at most
// _maxFrames (0: no bound); returns the longest and counts the frames into _frames.
template <typename Running>
LongestFrame MeasureFrames(Runtime::FrameLoop& _loop, const Running& _running, std::int64_t _maxFrames,
                           std::int64_t& _frames)
{
    LongestFrame longest;
    auto frameStart = Clock::now();
    double waitBefore = RunQueueWaitMs();
    for (std::int64_t frame = 0; _running() && (_maxFrames == 0 || frame < _maxFrames); ++frame)
    {
        const auto workStart = Clock::now();
        _loop.RunFrame();
        const auto work = Clock::now() - workStart;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto now = Clock::now();
        const double wait = RunQueueWaitMs();
        longest.Keep({Milliseconds(now - frameStart), Milliseconds(work), wait - waitBefore});
        frameStart = now;
        waitBefore = wait;
        ++_frames;
    }
    return longest;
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

Engine::LevelPropsTileData& Centre()
{
    return *Engine::LevelPropsTilesManager::Instance()->Tiles().at({2, -2, 0});
}

void BM_LongestFrameWhileTheComputerThinks5x5(benchmark::State& _state)
{
    // The game's defaults, not the preferences of whoever runs the benchmark.
    Engine::PlayerPrefs::UseFolder(std::filesystem::temp_directory_path() / "tessik-computer-frame-bench");
    const Runtime::AudioDevice audio(true);
    LongestFrame thinking, quiet;
    std::int64_t thinkingFrames = 0, quietFrames = 0;
    for (auto _ : _state)
    {
        Runtime::World world;
        Runtime::SimulatedClock clock;
        Runtime::FrameLoop loop(world, clock);
        world.Scenes().LoadScene("Computer5x5");
        world.Scenes().ApplyPendingLoad();
        loop.RunFrame();
        loop.RunFrame();
        const auto* turns = Engine::PlayersTurnManager::Instance();
        const Core::Engine::ControllerBase* computer = Engine::PlayerAIManager::Instance()->GetController();
        Engine::PlayerController& person = *turns->Players()[turns->Players()[0].Get() == computer ? 1 : 0];
        const auto personOnTurn = [&] { return turns->ActivePlayer() == &person; };
        const auto computerOnTurn = [&] { return turns->ActivePlayer() == computer; };
        // The scene draws who starts: the computer's opening is measured then, else its answer to the
        // person's piece on the centre.
        if (personOnTurn())
        {
            PressAt(world, loop, person.MetaData()->GamePieces[0]->Transform().Position());
            PressAt(world, loop, Engine::LevelPropsTileLineManger::Instance()->PointPosition(Centre()));
            for (int frame = 0; personOnTurn(); ++frame) // the piece slides there
            {
                if (frame == 600)
                {
                    _state.SkipWithError("the person's placement did not end the turn");
                    return;
                }
                loop.RunFrame();
            }
        }
        const std::int64_t before = thinkingFrames;
        thinking.Keep(MeasureFrames(loop, computerOnTurn, 0, thinkingFrames));
        // The search's worker may run on past the press; it must not overlap what follows.
        Engine::AIWorkerPool::WaitIdle();
        quiet.Keep(MeasureFrames(loop, personOnTurn, thinkingFrames - before, quietFrames));
    }
    _state.counters["longest_frame_ms"] = thinking.intervalMs;
    _state.counters["longest_frame_own_work_ms"] = thinking.workMs;
    _state.counters["longest_frame_core_wait_ms"] = thinking.waitMs;
    _state.counters["quiet_longest_frame_ms"] = quiet.intervalMs;
    _state.counters["quiet_longest_frame_core_wait_ms"] = quiet.waitMs;
    _state.counters["frames"] =
        benchmark::Counter(static_cast<double>(thinkingFrames), benchmark::Counter::kAvgIterations);
    _state.SetLabel("goal: longest_frame_ms < 20");
}
BENCHMARK(BM_LongestFrameWhileTheComputerThinks5x5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

const BenchGoals::AfterRun goal(
    []
    {
        const auto* run = BenchGoals::Find("BM_LongestFrameWhileTheComputerThinks5x5");
        if (run == nullptr)
            return;
        char line[400];
        std::snprintf(line, sizeof line,
                      "the longest frame while the computer thinks under %.0f ms: %.2f ms, of which %.2f ms "
                      "own work and %.2f ms waiting for a core; with nothing thinking the longest was "
                      "%.2f ms (%.2f ms waiting for a core)",
                      GoalMs, run->Counter("longest_frame_ms"), run->Counter("longest_frame_own_work_ms"),
                      run->Counter("longest_frame_core_wait_ms"), run->Counter("quiet_longest_frame_ms"),
                      run->Counter("quiet_longest_frame_core_wait_ms"));
        BenchGoals::Check(run->Counter("longest_frame_ms") < GoalMs, line);
    });

} // namespace
