// The game's whole start-up as a player meets it, against the least a program on SDL can do: a
// fresh `tessik --headless --scene MainMenu --frames 1` process (libraries loaded, audio device
// opened, clips synthesised, the menu built and its first frame run, everything closed) next to a
// fresh process that only starts SDL's video with the dummy driver. The two run in turns, so load
// on the machine falls on both, and the game keeps its data in a folder of the benchmark's. Goal: the
// game within 4 times the baseline (medians); missed, the program prints which goal and exits 1.
#include "bench/runtime/support/BenchGoals.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace
{

constexpr double Goal = 4.0;

// Wall time of one run of the program in milliseconds, or a negative value when it failed.
double RunMs(std::vector<std::string> _arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : _arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = -1;
    const bool spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) == 0 &&
                         waitpid(child, &status, 0) == child;
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&quiet);
    if (!spawned || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> _values)
{
    std::sort(_values.begin(), _values.end());
    return _values[_values.size() / 2];
}

// The game's data folder is the benchmark's, not the user's, which holds whatever earlier runs left:
// 1,000 kept events after enough one-frame runs, which every start parses again. One untimed run
// makes it a returning player's (device id, account, database); each timed run keeps one event more.
bool UseOwnDataFolder()
{
    const auto folder = std::filesystem::temp_directory_path() / "tessik-startup-bench";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    return RunMs({TESSIK_BINARY, "--headless", "--scene", "MainMenu", "--frames", "120"}) >= 0;
}

void BM_StartupToMainMenuFirstFrame(benchmark::State& _state)
{
    if (!UseOwnDataFolder())
    {
        _state.SkipWithError("tessik failed in its own data folder");
        return;
    }
    std::vector<double> game, baseline;
    for (auto _ : _state)
    {
        const double gameMs = RunMs({TESSIK_BINARY, "--headless", "--scene", "MainMenu", "--frames", "1"});
        const double baselineMs = RunMs({SDL_VIDEO_BASELINE});
        if (gameMs < 0 || baselineMs < 0)
        {
            _state.SkipWithError(gameMs < 0 ? "tessik failed" : "the SDL video baseline failed");
            return;
        }
        game.push_back(gameMs);
        baseline.push_back(baselineMs);
    }
    _state.counters["tessik_ms"] = Median(game);
    _state.counters["sdl_video_ms"] = Median(baseline);
    _state.counters["ratio"] = Median(game) / Median(baseline);
    _state.SetLabel("goal: ratio <= 4");
}
BENCHMARK(BM_StartupToMainMenuFirstFrame)->Iterations(31)->Unit(benchmark::kMillisecond)->UseRealTime();

const BenchGoals::AfterRun goal(
    []
    {
        if (const auto* startup = BenchGoals::Find("BM_StartupToMainMenuFirstFrame"))
        {
            char line[200];
            std::snprintf(line, sizeof line,
                          "tessik's start-up to the main menu's first frame within %.0f times the SDL video "
                          "baseline (%.1f ms against %.1f ms: %.2f times)",
                          Goal, startup->Counter("tessik_ms"), startup->Counter("sdl_video_ms"),
                          startup->Counter("ratio"));
            BenchGoals::Check(startup->Counter("ratio") <= Goal, line);
        }
    });

} // namespace
