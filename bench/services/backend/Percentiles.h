/*
 * Collects durations, merges the samples of several collectors and turns them into two counters
 * once the timed loop is over.
 */
#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace Tessik::Backend
{

// Latency samples of one benchmark, reported as p50 and p99 counters in milliseconds.
class Percentiles
{
public:
    void Add(std::chrono::steady_clock::duration _sample) { samples.push_back(_sample); }
    void Add(const Percentiles& _other)
    {
        samples.insert(samples.end(), _other.samples.begin(), _other.samples.end());
    }

    void Report(benchmark::State& _state)
    {
        // Without samples the counters are left out; size() - 1 would wrap round.
        if (samples.empty())
            return;
        std::sort(samples.begin(), samples.end());
        const auto at = [&](double _fraction)
        {
            // The index is rounded down: of 1,000 sorted samples, p50 takes index 499 and p99
            // index 989.
            const auto index = static_cast<std::size_t>(_fraction * static_cast<double>(samples.size() - 1));
            return std::chrono::duration<double, std::milli>(samples[index]).count();
        };
        _state.counters["p50_ms"] = at(0.50);
        _state.counters["p99_ms"] = at(0.99);
    }

private:
    std::vector<std::chrono::steady_clock::duration> samples;
};

} // namespace Tessik::Backend
