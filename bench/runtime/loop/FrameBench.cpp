// The per-frame pass of the engine: a scene of components that each update every frame, subscribed
// to three events raised every frame, with a routine each; measured per frame and per component,
// with the allocations of a steady-state frame counted (the goal is zero).
#include "bench/runtime/support/BenchGoals.h"
#include "bench/runtime/support/CountingAllocator.h"
#include "runtime/events/Event.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>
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

const BenchGoals::AfterRun steadyFrameGoal(
    []
    {
        if (const auto* frame = BenchGoals::Find("SteadyFrame/1000"))
            BenchGoals::Check(frame->Counter("allocs_per_frame") == 0,
                              "SteadyFrame/1000 allocates nothing per frame (" +
                                  std::to_string(frame->Counter("allocs_per_frame")) + " allocations)");
    });

// The engine's update pass alone, against a plain loop of virtual calls over the same components: the
// difference is what the engine adds per call (its checks and its list). A scene has components of
// many classes, created class by class; four kinds keep the compiler from turning the plain loop's
// virtual call into a direct one (with one class it inlines the increment).
class Updater : public Runtime::Component
{
public:
    Updater() { ReceiveUpdates(true); }
    long long updates = 0;
    using Runtime::Component::Update; // public here so the plain loop can call it
};

template <int Step> class UpdaterOf final : public Updater
{
protected:
    void Update() override { updates += Step; }
};

std::vector<Updater*> AddUpdaters(Runtime::World& _world, int _count)
{
    std::vector<Updater*> updaters;
    for (int i = 0; i < _count; ++i)
    {
        Runtime::GameObject& object = _world.CreateGameObject("u");
        switch (i * 4 / _count)
        {
        case 0:
            updaters.push_back(&object.AddComponent<UpdaterOf<1>>());
            break;
        case 1:
            updaters.push_back(&object.AddComponent<UpdaterOf<2>>());
            break;
        case 2:
            updaters.push_back(&object.AddComponent<UpdaterOf<3>>());
            break;
        default:
            updaters.push_back(&object.AddComponent<UpdaterOf<4>>());
            break;
        }
    }
    return updaters;
}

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
    const std::vector<Updater*> updaters = AddUpdaters(world, count);
    world.RunStartCalls();
    world.RunUpdateCalls();
    for (auto _ : state)
        world.RunUpdateCalls();
    benchmark::DoNotOptimize(updaters.front()->updates);
    SetCounter(state, count);
}
BENCHMARK(UpdatePassOnly)->Arg(1000);

void PlainVirtualLoop(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    Runtime::World world;
    const std::vector<Updater*> updaters = AddUpdaters(world, count);
    for (auto _ : state)
    {
        for (Updater* updater : updaters)
            updater->Update();
        benchmark::ClobberMemory();
    }
    SetCounter(state, count);
}
BENCHMARK(PlainVirtualLoop)->Arg(1000);

} // namespace
