/*
 * Runs a program's benchmarks through a console reporter that keeps their figures, then checks
 * goals on those figures and turns the misses into an exit code. AfterRun objects register their
 * checks during static initialisation, before Main starts. Run fills the figures, so Find has
 * nothing to return until then; the checks read them and Check collects the misses that Report
 * prints. The three collections are shared by the whole program and take no lock.
 */
#include "bench/runtime/support/BenchGoals.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace
{

std::vector<std::string>& Missed()
{
    static std::vector<std::string> missed;
    return missed;
}

// A local static is built on first use. AfterRun objects in other files register during static
// initialisation, whose order between files is unspecified, so a plain global vector might not
// exist yet.
std::vector<std::function<void()>>& Checks()
{
    static std::vector<std::function<void()>> checks;
    return checks;
}

std::map<std::string, BenchGoals::Figures>& Reported()
{
    static std::map<std::string, BenchGoals::Figures> reported;
    return reported;
}

// Prints as the console does and keeps each run's figures (a benchmark the library runs several
// times, growing its iterations, is reported once, with its final run); a benchmark that failed
// misses its goals.
class KeepingReporter final : public benchmark::ConsoleReporter
{
public:
    // Coloured on a terminal only, as the library's own console output is.
    KeepingReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& _runs) override
    {
        ConsoleReporter::ReportRuns(_runs);
        for (const Run& run : _runs)
        {
            if (run.error_occurred)
            {
                // No figures are kept for a failed run, so Find returns nullptr and checks that
                // test for it pass over the benchmark; this miss stands in for them.
                BenchGoals::Check(false, run.benchmark_name() + " runs (" + run.error_message + ")");
                continue;
            }
            // Repetitions also report aggregates such as mean and median, which must not overwrite
            // a measured run; zero iterations would divide by zero below.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            // By function and arguments: "BM_X/3/0", without the iterations or time suffixes.
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            BenchGoals::Figures& figures = Reported()[name];
            // The accumulated time is in seconds over all iterations: 0.5 s over 1,000,000 gives
            // 500 ns.
            figures.realNanoseconds = run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
            // The library has already applied rates and averages to these values.
            for (const auto& [name, counter] : run.counters)
                figures.counters[name] = counter.value;
        }
    }
};

} // namespace

BenchGoals::AfterRun::AfterRun(std::function<void()> _checks)
{
    Checks().push_back(std::move(_checks));
}

double BenchGoals::Figures::NanosecondsPerItem() const
{
    const double itemsPerSecond = Counter("items_per_second");
    return itemsPerSecond > 0 ? 1e9 / itemsPerSecond : realNanoseconds;
}

double BenchGoals::Figures::Counter(const std::string& _name) const
{
    // An absent counter reads as 0, just like one measured at 0; NanosecondsPerItem relies on this
    // to fall back to the time per iteration.
    const auto found = counters.find(_name);
    return found != counters.end() ? found->second : 0.0;
}

void BenchGoals::Check(bool _met, const std::string& _goal)
{
    std::printf("goal %s: %s\n", _met ? "met" : "MISSED", _goal.c_str());
    if (!_met)
        Missed().push_back(_goal);
}

bool BenchGoals::Run(int& _argc, char** _argv)
{
    // Initialize removes the flags it knows from the arguments, so whatever is left is
    // unrecognised.
    benchmark::Initialize(&_argc, _argv);
    if (benchmark::ReportUnrecognizedArguments(_argc, _argv))
        return false;
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

const BenchGoals::Figures* BenchGoals::Find(const std::string& _name)
{
    const auto found = Reported().find(_name);
    return found != Reported().end() ? &found->second : nullptr;
}

int BenchGoals::Report()
{
    // Flushed first so that the goal lines come before the stderr lines when both streams go to
    // one place.
    std::fflush(stdout);
    for (const std::string& goal : Missed())
        std::fprintf(stderr, "goal missed: %s\n", goal.c_str());
    return Missed().empty() ? 0 : 1;
}

int BenchGoals::Main(int _argc, char** _argv)
{
    if (!Run(_argc, _argv))
        return 2;
    for (const auto& checks : Checks())
        checks();
    return Report();
}
