// The logic of a steady game frame (no drawing), and a main-menu frame with its advertisement banner
// shown (drawn off-screen), with allocations counted. The whole start-up is measured as a process, by
// bench/runtime's tessik_startup_bench. Run headless:
// `build/release/bench/scenes/tessik_offline_scenes_bench`. A missed goal is printed and the program exits 1.
#include "bench/runtime/support/BenchGoals.h"
#include "bench/runtime/support/CountingAllocator.h"
#include "core/Online/Ads/AdsUnityManager.h"
#include "core/Online/Ads/House/HouseAdsNetwork.h"
#include "game/Engine/Preferences/PlayerPrefs.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"
#include "runtime/render/DisplaySettings.h"
#include "runtime/render/Screen.h"
#include "runtime/render/SdlPresenter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

const BenchGoals::AfterRun steadyGameFrameGoals(
    []
    {
        if (const auto* frame = BenchGoals::Find("BM_SteadyGameFrame"))
            BenchGoals::Check(frame->realNanoseconds <= 1e6 && frame->Counter("allocs_per_frame") == 0,
                              "BM_SteadyGameFrame at most 1 ms and no allocation per frame (" +
                                  std::to_string(frame->realNanoseconds / 1e6) + " ms, " +
                                  std::to_string(frame->Counter("allocs_per_frame")) + " allocations)");
    });

// A frame of the main menu with its house advertisement banner on screen, drawn off-screen at
// 1280 x 720: the banner's canvas, texts and the network's per-frame checks included. Goal: 0
// allocations per frame.
void BM_MainMenuFrameWithBanner(benchmark::State& _state)
{
    UseBenchPreferences();
    Runtime::AudioDevice audio(true);
    Runtime::Screen screen(Runtime::ScreenMode::OffScreen, Runtime::DisplaySettings{});
    Runtime::SdlPresenter presenter(screen);
    Runtime::World world;
    Runtime::SimulatedClock clock;
    Runtime::FrameLoop loop(world, clock);
    loop.SetPresenter(&presenter);
    world.Scenes().LoadScene("MainMenu");
    world.Scenes().ApplyPendingLoad();
    // Past the placement's load and the first draws of the banner's texts.
    const auto bannerShown = []
    {
        const auto* ads = Quorvel::Core::Online::AdsUnityManager::Instance();
        const auto* network =
            ads ? ads->Owner().GetComponent<Quorvel::Core::Online::HouseAdsNetwork>() : nullptr;
        const auto* banner =
            network ? network->BannerView(Quorvel::Core::Online::AdsType::Microsoft) : nullptr;
        return banner != nullptr && banner->ActiveInHierarchy();
    };
    for (int i = 0; i < 600 && !bannerShown(); ++i)
        loop.RunFrame();
    for (int i = 0; i < 60; ++i)
        loop.RunFrame();
    if (!bannerShown())
    {
        _state.SkipWithError("the main menu's banner never showed");
        BenchGoals::Check(false, "the main menu's banner shows");
        return;
    }
    const auto before = Bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : _state)
    {
        loop.RunFrame();
        ++frames;
    }
    const double allocations =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(frames);
    _state.counters["allocs_per_frame"] = benchmark::Counter(allocations);
    _state.SetLabel("goal: 0 allocations");
    BenchGoals::Check(allocations == 0, "BM_MainMenuFrameWithBanner allocates nothing per frame (" +
                                            std::to_string(allocations) + " allocations)");
}
BENCHMARK(BM_MainMenuFrameWithBanner)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
