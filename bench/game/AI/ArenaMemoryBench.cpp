// Peak resident memory of a whole tessik-arena process playing 5 x 5 rounds of the computer against
// random moves with the game's settings (10 s time-out, depth 20): every deploy decision fills the
// tree up to its byte cap. Goal: at most 600 MiB for the whole process.

#include "bench/runtime/support/BenchGoals.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <string>
#include <vector>

namespace
{
constexpr double GoalMiB = 600.0;

void BM_ArenaPeakResident5x5(benchmark::State& _state)
{
    double peakMiB = 0;
    for (auto _ : _state)
    {
        std::vector<std::string> arguments{TESSIK_ARENA_PATH, "--rounds", "4",         "--board", "5x5",
                                           "--seed",          "3",        "specified", "random"};
        // The arena prints its own high-water mark; wait4's figure would also count this process,
        // whose memory the spawned child shares until it runs the arena.
        const std::string command = fmt::format("{} 2>&1", fmt::join(arguments, " "));
        std::FILE* output = popen(command.c_str(), "r");
        if (output == nullptr)
        {
            _state.SkipWithError("tessik-arena could not be started");
            BenchGoals::Check(false, "tessik-arena 5x5 runs");
            return;
        }
        std::string text;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, output) != nullptr)
        {
            text += buffer;
        }
        const int status = pclose(output);
        const std::string marker = "peak resident memory: ";
        const auto at = text.find(marker);
        if (status != 0 || at == std::string::npos)
        {
            _state.SkipWithError("tessik-arena failed");
            BenchGoals::Check(false, "tessik-arena 5x5 exits 0 and reports its peak");
            return;
        }
        std::printf("%s", text.c_str());
        peakMiB = std::max(peakMiB, std::stod(text.substr(at + marker.size())));
    }
    _state.counters["peak_resident_mib"] = peakMiB;
    BenchGoals::Check(
        peakMiB <= GoalMiB,
        fmt::format("5x5 arena process peak resident {:.0f} MiB <= {:.0f} MiB", peakMiB, GoalMiB));
}
BENCHMARK(BM_ArenaPeakResident5x5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
} // namespace
