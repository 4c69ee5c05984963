// A frame of a two-player round while a player thinks: every manager, controller and behaviour of the
// round runs, with their deferred queues and the phase tree. Arguments: the board's side, and whether
// the turn clock runs. Without the clock a frame allocates nothing ("allocs_per_frame" 0); with it the
// status line's text changes once a second, and a text label copies its new text.
#include "bench/runtime/support/BenchGoals.h"
#include "bench/runtime/support/CountingAllocator.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"
#include "scenes/VersusScene.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{

using Quorvel::Game::Tessik::Scenes::VersusSceneSettings;

VersusSceneSettings Board(int _side, bool _timed)
{
    VersusSceneSettings settings =
        Quorvel::Game::Tessik::Scenes::VersusSettings(_side, _side, _side == 3 ? 3 : 4, 2.0f);
    settings.gameSettings.enablePlayerTurnTime = _timed;
    // Longer than the benchmark runs, so the round stays in its first turn.
    settings.gameSettings.playerTurnTime = 1'000'000;
    settings.startingPlayerIndex = 0;
    return settings;
}

void BM_VersusRoundIdleFrame(benchmark::State& _state)
{
    Runtime::AudioDevice audio(true);
    Runtime::World world;
    {
        Runtime::World::AwakeBatch batch(world);
        const int side = static_cast<int>(_state.range(0));
        Quorvel::Game::Tessik::Scenes::BuildVersusScene(world, Board(side, _state.range(1) != 0));
    }
    Runtime::SimulatedClock clock;
    Runtime::FrameLoop loop(world, clock);
    for (int i = 0; i < 120; ++i) // past the first turn's start and the status line's first text
        loop.RunFrame();

    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : _state)
        loop.RunFrame();
    _state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(_state.iterations()));
}
BENCHMARK(BM_VersusRoundIdleFrame)->ArgsProduct({{3, 5}, {0, 1}});

const BenchGoals::AfterRun goals(
    []
    {
        for (const char* name : {"BM_VersusRoundIdleFrame/3/0", "BM_VersusRoundIdleFrame/5/0"})
            if (const auto* frame = BenchGoals::Find(name))
                BenchGoals::Check(frame->Counter("allocs_per_frame") == 0,
                                  std::string(name) +
                                      " allocates nothing per frame without the turn clock (" +
                                      std::to_string(frame->Counter("allocs_per_frame")) + " allocations)");
    });

} // namespace
