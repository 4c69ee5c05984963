// The core library's hot paths: the two-level update pass, deferred raise and delivery, and a
// steady-state frame that must not touch the heap.
#include "bench/runtime/support/BenchGoals.h"
#include "bench/runtime/support/CountingAllocator.h"
#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Engine/Common/MVCBase/EngineController.h"
#include "core/Engine/Common/MVCBase/ManagerBase.h"
#include "core/Engine/Common/MVCBase/UpdateManager.h"
#include "core/System/EngineManager.h"
#include "core/System/Events/DeferedEventQueueManager.h"
#include "core/System/Events/MutableEventArgs.h"
#include "runtime/events/Event.h"
#include "runtime/log/LogCapture.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"

#include <array>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace Quorvel::Core::Bench
{
namespace
{

using Runtime::EventSender;

// Every benchmark below scales its item count by this, so time per item means time per callback or
// subscriber, not per pass.
constexpr int BehaviourCount = 1000;

class CountingArgs : public CoreSystem::MutableEventArgs
{
public:
    using MutableEventArgs::MutableEventArgs;
    int value = 0;
};

// A behaviour whose per-frame work is one increment, so the pass measures dispatch alone. A scene has
// behaviours of several classes, created class by class; four kinds keep the compiler from turning
// the plain loop's virtual call into a direct one.
class TickBehaviour : public Engine::BehaviourBase
{
public:
    explicit TickBehaviour(Engine::ControllerBase& _controller) : controller(&_controller) {}

    std::int64_t ticks = 0;
    void Init() override {}

protected:
    // The constructor has stored the controller by the time this runs, so attaching needs no
    // lookup.
    void Awake() override { AttachToController(controller); }

private:
    Engine::ControllerBase* controller;
};

// The differing steps give the four classes different function bodies, so they cannot be folded
// into one shared function.
template <int Step> class TickBehaviourOf final : public TickBehaviour
{
public:
    using TickBehaviour::TickBehaviour;
    void BehaviourUpdate() override { ticks += Step; }
};

// A scene object holding an update manager and an always-updating controller.
struct ControllerScene
{
    Runtime::World world;
    Engine::UpdateManager* updates = nullptr;
    Engine::EngineController* controller = nullptr;

    // The engine object and its update manager are created before the controller, all within one
    // awake batch that closes when the constructor returns.
    ControllerScene()
    {
        Runtime::World::AwakeBatch batch(world);
        Runtime::GameObject& engine = world.CreateGameObject("Engine");
        engine.AddComponent<CoreSystem::EngineManager>();
        updates = &engine.AddComponent<Engine::UpdateManager>();
        controller = &world.CreateGameObject("Controller").AddComponent<Engine::EngineController>();
    }
};

std::vector<TickBehaviour*> AddTickBehaviours(ControllerScene& _scene)
{
    std::vector<TickBehaviour*> behaviours;
    for (int i = 0; i < BehaviourCount; ++i)
    {
        Runtime::GameObject& object = _scene.world.CreateGameObject("B");
        // Integer division cuts the indices into four runs of 250: 249 * 4 / 1000 is 0, 250 gives
        // 1 and 999 gives 3.
        switch (i * 4 / BehaviourCount)
        {
        case 0:
            behaviours.push_back(&object.AddComponent<TickBehaviourOf<1>>(*_scene.controller));
            break;
        case 1:
            behaviours.push_back(&object.AddComponent<TickBehaviourOf<2>>(*_scene.controller));
            break;
        case 2:
            behaviours.push_back(&object.AddComponent<TickBehaviourOf<3>>(*_scene.controller));
            break;
        default:
            behaviours.push_back(&object.AddComponent<TickBehaviourOf<4>>(*_scene.controller));
            break;
        }
    }
    return behaviours;
}

// Times the controller's own update pass over the behaviours. The goals at the end compare it with
// BM_PlainVirtualLoop, so both must keep the same scene and the same item count.
void BM_UpdatePass(benchmark::State& _state)
{
    ControllerScene scene;
    std::vector<TickBehaviour*> behaviours = AddTickBehaviours(scene);
    for (auto _ : _state)
        scene.controller->ControllerUpdate();
    // Using one counter after the loop keeps the increments observable to the compiler.
    benchmark::DoNotOptimize(behaviours.front()->ticks);
    _state.SetItemsProcessed(_state.iterations() * BehaviourCount);
}
BENCHMARK(BM_UpdatePass);

// The baseline: it calls the same behaviours through base pointers without going through the
// controller, so the gap to BM_UpdatePass is the cost of the pass itself.
void BM_PlainVirtualLoop(benchmark::State& _state)
{
    ControllerScene scene;
    std::vector<TickBehaviour*> behaviours = AddTickBehaviours(scene);
    for (auto _ : _state)
    {
        for (Engine::BehaviourBase* behaviour : behaviours)
            behaviour->BehaviourUpdate();
        // Makes the compiler treat memory as read here, so it has to store the tick counters on
        // every pass and cannot merge several passes into one addition.
        benchmark::ClobberMemory();
    }
    _state.SetItemsProcessed(_state.iterations() * BehaviourCount);
}
BENCHMARK(BM_PlainVirtualLoop);

// Adds nothing to Component; it is there to give the event a real component as sender.
class Raiser : public Runtime::Component
{
};

// Subscribers as the game has them: one queue each, one token on the event, a component as sender.
struct DeferredSubscribers
{
    // Member order matters: the world must exist to create the sender, the sender must exist
    // before args takes it, and the queues, declared after the event, are destroyed before it.
    Runtime::World world;
    Runtime::Component* sender = &world.CreateGameObject("Raiser").AddComponent<Raiser>();
    CountingArgs args{sender};
    Runtime::Event<CountingArgs> event;
    std::vector<std::unique_ptr<CoreSystem::DeferedEventQueueManager>> queues;
    std::int64_t delivered = 0;

    DeferredSubscribers()
    {
        for (int i = 0; i < BehaviourCount; ++i)
        {
            // The reference is to the queue that the unique_ptr owns, so it stays valid when the
            // vector grows. The callback captures this, so the struct must stay at the address
            // where it was built.
            auto& queue = *queues.emplace_back(std::make_unique<CoreSystem::DeferedEventQueueManager>());
            event.Subscribe(queue.AddEvent<CountingArgs>([this](EventSender, CountingArgs& _args)
                                                         { delivered += _args.value; }));
        }
        // With a value of 1, delivered is a plain count of the callbacks run.
        args.value = 1;
    }
};

// The queues are not processed here, so the time is that of the raise alone; the next benchmark
// adds delivery.
void BM_DeferredRaise(benchmark::State& _state)
{
    DeferredSubscribers subscribers;
    for (auto _ : _state)
        subscribers.event.Raise(subscribers.sender, subscribers.args);
    _state.SetItemsProcessed(_state.iterations() * BehaviourCount);
}
BENCHMARK(BM_DeferredRaise);

// One raise, then one Process call on each of the 1000 queues. Time per item is a subscriber's
// raise and delivery together, and the 10 ns goal applies to that sum.
void BM_DeferredRaiseAndDelivery(benchmark::State& _state)
{
    DeferredSubscribers subscribers;
    for (auto _ : _state)
    {
        subscribers.event.Raise(subscribers.sender, subscribers.args);
        for (auto& queue : subscribers.queues)
            queue->Process();
    }
    benchmark::DoNotOptimize(subscribers.delivered);
    _state.SetItemsProcessed(_state.iterations() * BehaviourCount);
}
BENCHMARK(BM_DeferredRaiseAndDelivery);

// Raises three events every frame with its reusable arguments.
class RaisingManager : public Engine::ManagerBase
{
public:
    std::array<Runtime::Event<CountingArgs>, 3> events;

    // The base update runs first, then the raises. One args object serves all three events, so no
    // arguments are built per frame.
    void ManagerUpdate() override
    {
        ManagerBase::ManagerUpdate();
        for (auto& event : events)
            if (event.HasSubscribers())
                event.Raise(this, args);
    }

private:
    CountingArgs args{this};
};

class ListeningBehaviour : public Engine::BehaviourBase
{
public:
    ListeningBehaviour(Engine::ControllerBase& _controller, RaisingManager& _raiser)
        : controller(&_controller), raiser(&_raiser)
    {
    }

    std::int64_t heard = 0;
    void Init() override {}

protected:
    // Each listener subscribes to the three events through its own queue, so 1000 listeners make
    // 3000 subscriptions.
    void Awake() override
    {
        AttachToController(controller);
        for (auto& event : raiser->events)
            event.Subscribe(DeferedEventQueueManagerRef().AddEvent<CountingArgs>(
                [this](EventSender, CountingArgs&) { ++heard; }));
    }

private:
    Engine::ControllerBase* controller;
    RaisingManager* raiser;
};

// Runs whole frames through the frame loop and counts the heap allocations made during the timed
// part.
void BM_SteadyFrame(benchmark::State& _state)
{
    ControllerScene scene;
    Runtime::SimulatedClock clock;
    Runtime::FrameLoop loop(scene.world, clock);
    RaisingManager* raiser = nullptr;
    std::vector<ListeningBehaviour*> listeners;
    {
        // The raiser has to exist first: each listener takes a reference to it and subscribes to
        // its events in Awake.
        Runtime::World::AwakeBatch batch(scene.world);
        raiser = &scene.world.CreateGameObject("Raiser").AddComponent<RaisingManager>();
        raiser->updateManager = scene.updates;
        for (int i = 0; i < BehaviourCount; ++i)
            listeners.push_back(&scene.world.CreateGameObject("L").AddComponent<ListeningBehaviour>(
                *scene.controller, *raiser));
    }
    loop.Run(3); // first frames: Start calls, Init deliveries, lists settle

    // Read after the warm-up, so that what the setup allocates stays out of the difference taken
    // below.
    const std::uint64_t before = ::Bench::AllocationCount();
    for (auto _ : _state)
        loop.RunFrame();
    const std::uint64_t allocations = ::Bench::AllocationCount() - before;
    _state.counters["allocations"] = static_cast<double>(allocations);
    // The listener also counted during the three warm-up frames, so they belong in the divisor:
    // 297 timed frames divide by 300.
    _state.counters["deliveries/frame"] =
        static_cast<double>(listeners.front()->heard) / static_cast<double>(_state.iterations() + 3);
    // A single allocation fails the benchmark, however many frames were timed.
    if (allocations != 0)
        _state.SkipWithError("a steady-state frame allocated");
    _state.SetItemsProcessed(_state.iterations() * BehaviourCount * 3);
}
BENCHMARK(BM_SteadyFrame);

// Judges the measured results. A benchmark without a result, for instance one left out by a
// filter, is found as null and its check is skipped.
const BenchGoals::AfterRun goals(
    []
    {
        // The limit is relative, so it does not depend on the machine's speed: if a plain call
        // takes 2 ns, the pass may take up to 4 ns per callback.
        const auto* pass = BenchGoals::Find("BM_UpdatePass");
        const auto* plain = BenchGoals::Find("BM_PlainVirtualLoop");
        if (pass != nullptr && plain != nullptr)
            BenchGoals::Check(pass->NanosecondsPerItem() <= 2 * plain->NanosecondsPerItem(),
                              "BM_UpdatePass within 2x of BM_PlainVirtualLoop per callback (" +
                                  std::to_string(pass->NanosecondsPerItem()) + " against " +
                                  std::to_string(plain->NanosecondsPerItem()) + " ns)");
        for (const char* name : {"BM_DeferredRaise", "BM_DeferredRaiseAndDelivery"})
            if (const auto* raise = BenchGoals::Find(name))
                BenchGoals::Check(raise->NanosecondsPerItem() <= 10,
                                  std::string(name) + " at most 10 ns per subscriber (" +
                                      std::to_string(raise->NanosecondsPerItem()) + " ns)");
        if (const auto* frame = BenchGoals::Find("BM_SteadyFrame"))
            BenchGoals::Check(frame->Counter("allocations") == 0, "BM_SteadyFrame allocates nothing");
    });

} // namespace
} // namespace Quorvel::Core::Bench
