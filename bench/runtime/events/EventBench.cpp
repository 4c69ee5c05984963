// Raising an event: cost per subscriber and allocations per raise (the goal is zero).
#include "bench/runtime/support/CountingAllocator.h"
#include "runtime/events/Event.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace
{

struct Args
{
    int value = 0;
};

struct Counting final : Runtime::EventHandler<Args>
{
    long long calls = 0;
    void Invoke(Runtime::EventSender, Args& args) override { calls += args.value; }
};

void RaisePerSubscriber(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    Runtime::Event<Args> event;
    // Sized once before subscribing, so the handlers do not move while the event refers to them;
    // declared after the event, they are destroyed first.
    std::vector<Counting> handlers(count);
    for (auto& handler : handlers)
        event.Subscribe(handler);
    Args args{1};
    int sender = 0;
    // Read after the subscriptions, so their allocations stay out of the figure.
    std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
        event.Raise(&sender, args);
    state.counters["allocs_per_raise"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    // Rate plus invert yields elapsed time divided by iterations times subscribers: 1000 raises to
    // 100 handlers in 1 ms come to 10 ns each.
    state.counters["ns_per_subscriber"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(RaisePerSubscriber)->Arg(1)->Arg(100);

} // namespace
