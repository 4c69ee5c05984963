// The logic of a steady game frame (no drawing), with allocations counted. The whole start-up is
// measured as a process, by bench/runtime's tessik_startup_bench. Run headless: `build/release/bench/scenes/tessik_offline_scenes_bench`.
#include "bench/runtime/support/CountingAllocator.h"
#include "game/Engine/Preferences/PlayerPrefs.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace
{

// The preferences of a benchmark run stay out of the user's folder.
void UseBenchPreferences()
{
    static const bool once = []
    {
        Quorvel::Game::Tessik::Engine::PlayerPrefs::UseFolder(std::filesystem::temp_directory_path() /
                                                              "tessik-scenes-bench");
        return true;
    }();
    (void)once;
}

// One frame of a two-player game on the 3 x 3 board, waiting for the first move with the HUD, the
// timers, the session and the statistics running; drawing is not part of it (no presenter).
void BM_SteadyGameFrame(benchmark::State& _state)
{
    UseBenchPreferences();
    Runtime::AudioDevice audio(true);
    Runtime::World world;
    Runtime::SimulatedClock clock;
    Runtime::FrameLoop loop(world, clock);
    world.Scenes().LoadScene("TwoPlayers3x3");
    world.Scenes().ApplyPendingLoad();
    // Past the first frames and the phase notice, which hides itself after two seconds.
    for (int i = 0; i < 180; ++i)
    {
        loop.RunFrame();
    }
    const auto before = Bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : _state)
    {
        loop.RunFrame();
        ++frames;
    }
    _state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(frames));
    _state.SetLabel("target <= 1 ms, 0 allocations");
}
BENCHMARK(BM_SteadyGameFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace

BENCHMARK_MAIN();
