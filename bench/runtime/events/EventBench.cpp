// Raising an event: cost per subscriber and allocations per raise (the goal is zero).
#include "bench/runtime/support/BenchGoals.h"
#include "bench/runtime/support/CountingAllocator.h"
#include "runtime/events/Event.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

struct Args
{
    int value = 0;
};

struct Counting : Runtime::EventHandler<Args>
{
    long long calls = 0;
};

// Subscribers of several classes, as a game's are: with one final class the compiler calls its
// Invoke directly, inlined, and the "raise" becomes a loop of additions.
template <int Step> struct CountingOf final : Counting
{
    void Invoke(Runtime::EventSender, Args& args) override { calls += Step * args.value; }
};

// The index modulo 4 picks the class, so neighbouring subscribers differ: 0 to 3 give steps 1 to
// 4, and 4 starts again at 1. With 100 subscribers each class gets 25.
std::unique_ptr<Counting> MakeHandler(std::size_t _index)
{
    switch (_index % 4)
    {
    case 0:
        return std::make_unique<CountingOf<1>>();
    case 1:
        return std::make_unique<CountingOf<2>>();
    case 2:
        return std::make_unique<CountingOf<3>>();
    default:
        return std::make_unique<CountingOf<4>>();
    }
}

void RaisePerSubscriber(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    Runtime::Event<Args> event;
    // The handlers live on the heap, so when the vector grows only its pointers move and the
    // references given to Subscribe stay valid.
    std::vector<std::unique_ptr<Counting>> handlers;
    for (std::size_t i = 0; i < count; ++i)
        event.Subscribe(*handlers.emplace_back(MakeHandler(i)));
    Args args{1};
    int sender = 0;
    // Read after the handlers are made and subscribed, so the allocations of the set-up stay out
    // of the figure.
    std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
        event.Raise(&sender, args);
    benchmark::DoNotOptimize(handlers.front()->calls);
    state.counters["allocs_per_raise"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    // The inverted rate is elapsed time over raises times subscribers, in seconds: 1,000,000
    // raises to 100 subscribers in 0.2 s give 2e-9, which the console prints as 2n.
    state.counters["ns_per_subscriber"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(RaisePerSubscriber)->Arg(1)->Arg(100);

const BenchGoals::AfterRun raiseGoals(
    []
    {
        // The argument is part of the name the figures are kept under; a size that was filtered
        // out is skipped. A single allocation in the whole run misses the goal.
        for (const char* name : {"RaisePerSubscriber/1", "RaisePerSubscriber/100"})
            if (const auto* raise = BenchGoals::Find(name))
                BenchGoals::Check(raise->Counter("allocs_per_raise") == 0,
                                  std::string(name) + " allocates nothing per raise (" +
                                      std::to_string(raise->Counter("allocs_per_raise")) + " allocations)");
    });

} // namespace
