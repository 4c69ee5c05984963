// The relay's cost per call, in-process, and proof that its steady state allocates nothing.
#include "AllocationCounter.h"
#include "services/rooms/client/LocalRoomHost.h"
#include "services/rooms/client/RoomClient.h"
#include "services/rooms/server/RoomService.h"
#include "services/rooms/server/ServiceLock.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <mutex>
#include <shared_mutex>

namespace
{

using namespace Tessik::Rooms;

// Measures a relayed call at two depths, and an idle client beside it. The first benchmark feeds
// encoded payloads straight into a RoomService whose link merely adds up the bytes sent; the other
// two use real clients on a LocalRoomHost in the same process. Each one connects and joins before
// it reads the allocation counter, and gives that reading to ReportAllocations after its loop, so
// set-up allocations stay out of the result.
class CountingLink final : public PeerLink
{
public:
    void Send(PeerId, std::span<const std::uint8_t> _frame) override { bytes += _frame.size(); }
    void Close(PeerId) override {}
    std::size_t bytes = 0;
};

std::vector<std::uint8_t> Frame(const auto& _message)
{
    ByteWriter writer;
    EncodeFrame(writer, _message);
    // Skips the four header bytes, so a 20-byte frame yields 16. The bytes are copied because the
    // writer ends with this function.
    return {writer.Bytes().begin() + 4, writer.Bytes().end()}; // the payload, as a transport hands it over
}

void ReportAllocations(benchmark::State& _state, std::size_t _before)
{
    // The right side of the assignment is evaluated first, so the counter is read before the new
    // map entry can allocate.
    _state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(AllocationCount() - _before),
                                                        benchmark::Counter::kAvgIterations);
}

// Server side: one call in, stamped, relayed to the other player of the room.
void BM_ServiceRelaysCall(benchmark::State& _state)
{
    CountingLink link;
    ServerConfig config;
    config.messagesPerSecond = 1e12;
    config.messageBurst = 1e12;
    RoomService service(config, link);
    const auto now = RoomService::Clock::now();
    for (PeerId peer : {1u, 2u})
    {
        service.Connect(peer, "bench", now);
        service.Receive(peer, Frame(Hello{Limits::ProtocolVersion, "bench", "1", "p", 10000}), now);
        service.Receive(peer, Frame(JoinOrCreateRoom{"hall", {}}), now);
    }
    const std::vector<Argument> arguments{std::int32_t{1001}, std::uint8_t{3}, Vector3{1, -2, 0}};
    const auto call = Frame(RemoteCall{RpcTarget::Others, 999, "NetworkEndTurn", arguments, {}});
    service.Receive(1, call, now); // warm the reused buffers
    const std::size_t before = AllocationCount();
    for (auto _ : _state)
    {
        service.Receive(1, call, now);
    }
    ReportAllocations(_state, before);
    benchmark::DoNotOptimize(link.bytes);
}
BENCHMARK(BM_ServiceRelaysCall);

// Counts per thread what it was given to send: a shared counter would be a lock of its own.
class PerThreadLink final : public PeerLink
{
public:
    void Send(PeerId, std::span<const std::uint8_t> _frame) override { sent += _frame.size(); }
    void Close(PeerId) override {}
    static inline thread_local std::size_t sent = 0;
};

// Relays of many rooms made from several threads at once, as the TCP server's workers make them:
// every call under the lock alone (0), or relays sharing it as TcpServer does (1). Each thread is
// the sender of a room of its own.
void BM_ParallelRelays(benchmark::State& _state)
{
    static PerThreadLink link;
    static ServiceLock lock;
    static std::unique_ptr<RoomService> service;
    const auto now = RoomService::Clock::now();
    if (_state.thread_index() == 0)
    {
        ServerConfig config;
        config.messagesPerSecond = 1e12;
        config.messageBurst = 1e12;
        service = std::make_unique<RoomService>(config, link);
        for (int room = 0; room < _state.threads(); ++room)
        {
            for (PeerId peer : {PeerId(2 * room + 1), PeerId(2 * room + 2)})
            {
                service->Connect(peer, "bench", now);
                service->Receive(peer, Frame(Hello{Limits::ProtocolVersion, "bench", "1", "p", 10000}), now);
                service->Receive(peer, Frame(JoinOrCreateRoom{"hall-" + std::to_string(room), {}}), now);
            }
        }
    }
    const bool shared = _state.range(0) == 1;
    const PeerId sender = 2 * static_cast<PeerId>(_state.thread_index()) + 1;
    const std::vector<Argument> arguments{std::int32_t{1001}, std::uint8_t{3}, Vector3{1, -2, 0}};
    const auto call = Frame(RemoteCall{RpcTarget::Others, 999, "NetworkEndTurn", arguments, {}});
    for (auto _ : _state)
    {
        if (shared)
        {
            const std::shared_lock relay(lock);
            if (service->TryRelay(sender, call, now))
            {
                continue;
            }
        }
        const std::unique_lock alone(lock);
        service->Receive(sender, call, now);
    }
    if (PerThreadLink::sent == 0)
    {
        _state.SkipWithError("nothing was relayed");
    }
}
BENCHMARK(BM_ParallelRelays)->ArgName("shared")->Arg(0)->Arg(1)->ThreadRange(1, 8)->UseRealTime();

// A random join in a lobby that one client filled with closed rooms: what the service lock is held
// for per join, so what every other lobby waits.
void BM_RandomJoinBesideClosedRooms(benchmark::State& _state)
{
    CountingLink link;
    ServerConfig config;
    config.messagesPerSecond = 1e12;
    config.messageBurst = 1e12;
    config.rooms = {.total = 1000000, .perAddress = 1000000, .perConnection = 1000000};
    RoomService service(config, link);
    const auto now = RoomService::Clock::now();
    service.Connect(1, "flood", now);
    service.Receive(1, Frame(Hello{Limits::ProtocolVersion, "bench", "1", "p", 10000}), now);
    const RoomOptions closed{.maxPlayers = 2, .isOpen = false, .emptyRoomTtlMs = 300000};
    for (std::int64_t i = 0; i < _state.range(0); ++i)
    {
        const std::string name = "closed-" + std::to_string(i);
        service.Receive(1, Frame(CreateRoom{name, closed}), now);
        service.Receive(1, Frame(LeaveRoom{}), now);
    }
    const auto join = Frame(JoinRandomRoom{});
    for (auto _ : _state)
    {
        service.Receive(1, join, now); // answered "no match found"
    }
    benchmark::DoNotOptimize(link.bytes);
}
BENCHMARK(BM_RandomJoinBesideClosedRooms)->Arg(1000)->Arg(90000);

// Both sides through the in-process transport: send, relay, decode and deliver to a listener.
void BM_ClientToClientCall(benchmark::State& _state)
{
    struct Counter final : RoomListener
    {
        // Adds the number of arguments, which is three for the call used here, so reading them is
        // part of the delivery.
        void OnRemoteCall(const RemoteCallEvent& _call) override { received += _call.arguments.size(); }
        std::size_t received = 0;
    };
    ServerConfig config;
    config.messagesPerSecond = 1e12;
    config.messageBurst = 1e12;
    LocalRoomHost host(config);
    RoomClient sender(host.NewTransport());
    RoomClient receiver(host.NewTransport());
    Counter counter;
    receiver.AddListener(counter);
    // The sender goes through all steps before the receiver starts, and Service runs after each
    // request so that its answer is handled before the next step.
    for (RoomClient* client : {&sender, &receiver})
    {
        client->AppId("bench");
        client->Connect();
        client->Service();
        client->JoinOrCreateRoom("hall", {});
        client->Service();
    }
    const std::vector<Argument> arguments{std::int32_t{1001}, std::uint8_t{3}, Vector3{1, -2, 0}};
    // Four full rounds before the counter is read let buffers on both sides grow to their working
    // size.
    for (int warm = 0; warm < 4; ++warm)
    {
        sender.Rpc(999, "NetworkEndTurn", RpcTarget::Others, arguments);
        receiver.Service();
    }
    const std::size_t before = AllocationCount();
    for (auto _ : _state)
    {
        sender.Rpc(999, "NetworkEndTurn", RpcTarget::Others, arguments);
        // Delivers within the same iteration, so calls don't pile up and the time covers the whole
        // way to the listener.
        receiver.Service();
    }
    ReportAllocations(_state, before);
    if (counter.received == 0)
    {
        _state.SkipWithError("no call arrived");
    }
}
BENCHMARK(BM_ClientToClientCall);

// An idle frame of a connected client: what the game pays per frame when nothing happens.
void BM_IdleClientService(benchmark::State& _state)
{
    LocalRoomHost host;
    RoomClient client(host.NewTransport());
    client.AppId("bench");
    client.Connect();
    client.Service();
    client.JoinOrCreateRoom("hall", {});
    client.Service();
    // By now the answers to the hello and the join have had their Service call, so the loop is
    // left with nothing to handle.
    const std::size_t before = AllocationCount();
    for (auto _ : _state)
    {
        client.Service();
    }
    ReportAllocations(_state, before);
}
BENCHMARK(BM_IdleClientService);

} // namespace

BENCHMARK_MAIN();
