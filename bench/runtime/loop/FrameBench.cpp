// The per-frame pass of the engine: a scene of components that each update every frame, subscribed
// to three events raised every frame, with a routine each; measured per frame and per component,
// with the allocations of a steady-state frame counted (the goal is zero).
#include "bench/runtime/support/CountingAllocator.h"
#include "runtime/events/Event.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"

#include <array>
#include <benchmark/benchmark.h>
#include <vector>

namespace
{

struct Tick
{
    int frame = 0;
};

// Raises three events per frame; listeners subscribe a handler each.
class Hub : public Runtime::Component
{
public:
    Hub() { ReceiveUpdates(true); }
    std::array<Runtime::Event<Tick>, 3> events;

protected:
    void Update() override
    {
        ++args.frame;
        for (auto& event : events)
            event.Raise(this, args);
    }

private:
    Tick args;
};

class Listener : public Runtime::Component
{
public:
    explicit Listener(Hub& hub) : source(hub) { ReceiveUpdates(true); }
    long long received = 0;
    long long updates = 0;

protected:
    void Awake() override
    {
        for (std::size_t i = 0; i < handlers.size(); ++i)
            source.events[i].Subscribe(handlers[i]);
        StartRoutine(EveryFrame());
    }
    void Update() override { ++updates; }

private:
    struct Handler final : Runtime::EventHandler<Tick>
    {
        long long* counter = nullptr;
        void Invoke(Runtime::EventSender, Tick&) override { ++*counter; }
    };
    Runtime::Routine EveryFrame()
    {
        for (;;)
            co_await Runtime::NextFrame{};
    }

    Hub& source;
    std::array<Handler, 3> handlers{[this]
                                    {
                                        std::array<Handler, 3> h;
                                        for (auto& one : h)
                                            one.counter = &received;
                                        return h;
                                    }()};
};

void SteadyFrame(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    Runtime::World world;
    Runtime::SimulatedClock clock;
    Runtime::FrameLoop loop(world, clock);
    Hub& hub = world.CreateGameObject("hub").AddComponent<Hub>();
    for (int i = 0; i < count; ++i)
        world.CreateGameObject("listener").AddComponent<Listener>(hub);
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        loop.RunFrame();

    std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
        loop.RunFrame();
    std::uint64_t allocations = Bench::AllocationCount() - before;

    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(SteadyFrame)->Arg(1000);

// The engine's update pass alone, against a plain loop of virtual calls over the same components: the
// difference is what the engine adds per call (its checks and its list).
class Updater : public Runtime::Component
{
public:
    Updater() { ReceiveUpdates(true); }
    long long updates = 0;
    void Update() override { ++updates; } // public here so the plain loop can call it
};

void SetCounter(benchmark::State& state, int count)
{
    state.counters["ns_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void UpdatePassOnly(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    Runtime::World world;
    for (int i = 0; i < count; ++i)
        world.CreateGameObject("u").AddComponent<Updater>();
    world.RunStartCalls();
    world.RunUpdateCalls();
    for (auto _ : state)
        world.RunUpdateCalls();
    SetCounter(state, count);
}
BENCHMARK(UpdatePassOnly)->Arg(1000);

void PlainVirtualLoop(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    Runtime::World world;
    std::vector<Updater*> components;
    for (int i = 0; i < count; ++i)
        components.push_back(&world.CreateGameObject("u").AddComponent<Updater>());
    for (auto _ : state)
    {
        for (Updater* component : components)
            component->Update();
        benchmark::ClobberMemory();
    }
    SetCounter(state, count);
}
BENCHMARK(PlainVirtualLoop)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
