// Bounded load tool for the room service across nodes on one Redis (a throw-away redis-server on
// loopback; tessik-rooms processes, each pinned to cores of its own; clients in this process on the
// remaining cores). The clients speak the protocol on a few threads' io_contexts and wait for the
// servers instead of polling, so the figures are the servers', not the clients' CPU.
//
//   joins: clients matchmake without pause (a random join, else a room of two of their own; both
//          leave once paired and start again); RoomJoined per second with 1 node and with 3 nodes,
//          the same number of clients per node, spread over the nodes. Goal: 3 nodes >= 2.5x one.
//          Both alternate --repeat times and are compared by their medians.
//   relay: rooms of two clients each sending a call to the other at a fixed rate on one node, alone
//          and as a node of the directory, alternated --repeat times; p99 of the receivers' latency.
//          Goal: the directory's median p99 <= 1.1x the lone node's + its noise: 0.2 ms, or the lone
//          node's own spread over the runs if larger (see README.md).
//
// Flags (all optional): --clients-per-node N --seconds S --node-cores N --rooms N --rate HZ --repeat N.
// Exits 1 when a goal is missed, naming it. Google Benchmark's flags (passed by scripts/bench) are
// ignored.
#include "services/rooms/protocol/ClientMessages.h"
#include "services/rooms/protocol/FrameDecoder.h"
#include "services/rooms/protocol/ServerMessages.h"
#include "tests/support/ProcessCpu.h"
#include "tests/support/RedisServer.h"
#include "tests/support/RoomNodeProcess.h"

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <sched.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
namespace Rooms = Tessik::Rooms;
using Tessik::Testing::RedisServer;
using Tessik::Testing::RoomNodeProcess;

constexpr double JoinScalingGoal = 2.5;
constexpr double RelayRatioGoal = 1.1;
// A quiet machine's p99 moves by a few tenths of a millisecond from run to run on its own; a
// loaded one by more, which the lone node's own spread over the runs shows.
constexpr double RelayNoiseMs = 0.2;

struct Options
{
    int clientsPerNode = 800; // the offered load grows with the nodes, so each is driven to its limit
    int seconds = 3;
    int nodeCores = 1; // per node
    int rooms = 500;
    int rate = 10;
    int repeat = 3;
};

std::vector<int> UsableCoreList()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    std::vector<int> cores;
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &set))
            cores.push_back(core);
    return cores;
}

void Pin(pid_t _pid, const std::vector<int>& _cores)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int core : _cores)
        CPU_SET(core, &set);
    sched_setaffinity(_pid, sizeof set, &set);
}

// The machine's cores, dealt out once: nodes first, then Redis, the rest to the clients.
struct CorePlan
{
    std::vector<std::vector<int>> nodes;
    std::vector<int> redis;
    std::vector<int> clients;
};

CorePlan PlanCores(int _nodeCores)
{
    const auto cores = UsableCoreList();
    CorePlan plan;
    std::size_t next = 0;
    for (int node = 0; node < 3; ++node)
    {
        plan.nodes.emplace_back(cores.begin() + static_cast<std::ptrdiff_t>(next),
                                cores.begin() +
                                    static_cast<std::ptrdiff_t>(next + static_cast<std::size_t>(_nodeCores)));
        next += static_cast<std::size_t>(_nodeCores);
    }
    // Two cores for the one Redis thread: on a shared machine it must not wait behind another process.
    plan.redis = {cores[next], cores[next + 1]};
    next += 2;
    plan.clients.assign(cores.begin() + static_cast<std::ptrdiff_t>(next), cores.end());
    return plan;
}

// A few threads, each running an io_context that many clients share.
class ClientThreads
{
public:
    explicit ClientThreads(std::size_t _count) : contexts(_count)
    {
        for (auto& context : contexts)
            threads.emplace_back([&context] { context.io.run(); });
    }
    ~ClientThreads() { Stop(); }
    // After this the clients' state may be read from any thread.
    void Stop()
    {
        for (auto& context : contexts)
            context.io.stop();
        for (auto& thread : threads)
            if (thread.joinable())
                thread.join();
    }
    asio::io_context& Next() { return contexts[next++ % contexts.size()].io; }

private:
    struct Context
    {
        asio::io_context io{1};
        asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    };
    std::vector<Context> contexts; // before the clients, which hold sockets of these
    std::vector<std::thread> threads;
    std::size_t next = 0;
};

// One client connection speaking raw frames on its thread's io_context; it can move to another
// node. Everything happens on that thread.
class WireClient
{
public:
    WireClient(asio::io_context& _io, std::uint16_t _home) : io(_io), socket(_io), home(_home) {}
    virtual ~WireClient() = default;

    void Start()
    {
        asio::post(io, [this] { Open(home); });
    }

protected:
    virtual void Opened() = 0;
    virtual void Received(const Rooms::ServerMessage& _message) = 0;
    // The connection could not be made, or broke.
    virtual void Failed() {}

    template <typename Message> void Send(const Message& _message)
    {
        writer.Clear();
        Rooms::EncodeFrame(writer, _message);
        outbox.insert(outbox.end(), writer.Bytes().begin(), writer.Bytes().end());
        if (!writing)
            Flush();
    }

    void Open(std::uint16_t _port)
    {
        ++generation;
        asio::error_code ignored;
        socket.close(ignored);
        outbox.clear();
        decoder.Reset();
        writing = false;
        const std::uint64_t current = generation;
        socket.async_connect({asio::ip::make_address("127.0.0.1"), _port},
                             [this, current](const asio::error_code& _error)
                             {
                                 if (current != generation)
                                     return;
                                 if (_error)
                                 {
                                     Failed();
                                     return;
                                 }
                                 socket.set_option(asio::ip::tcp::no_delay(true));
                                 Read();
                                 Opened();
                             });
    }

    static std::uint16_t PortOf(const std::string& _address)
    {
        std::uint16_t port = 0;
        const auto colon = _address.rfind(':') + 1;
        std::from_chars(_address.data() + colon, _address.data() + _address.size(), port);
        return port;
    }

    asio::io_context& io;
    asio::ip::tcp::socket socket;
    const std::uint16_t home;

private:
    void Read()
    {
        const std::uint64_t current = generation;
        socket.async_read_some(asio::buffer(buffer),
                               [this, current](const asio::error_code& _error, std::size_t _count)
                               {
                                   if (current != generation)
                                       return;
                                   if (_error)
                                   {
                                       Failed();
                                       return;
                                   }
                                   decoder.Append(std::span(buffer).first(_count));
                                   std::span<const std::uint8_t> payload;
                                   while (current == generation && decoder.Next(payload))
                                       Received(Rooms::DecodeServerMessage(payload));
                                   if (current == generation)
                                       Read();
                               });
    }

    void Flush()
    {
        std::swap(outbox, inflight);
        outbox.clear();
        writing = true;
        const std::uint64_t current = generation;
        asio::async_write(socket, asio::buffer(inflight),
                          [this, current](const asio::error_code& _error, std::size_t)
                          {
                              if (current != generation || _error)
                                  return;
                              writing = false;
                              if (!outbox.empty())
                                  Flush();
                          });
    }

    std::uint64_t generation = 0; // handlers of an earlier connection see a later generation
    std::array<std::uint8_t, 4096> buffer;
    Rooms::FrameDecoder decoder;
    Rooms::ByteWriter writer;
    std::vector<std::uint8_t> outbox;
    std::vector<std::uint8_t> inflight;
    bool writing = false;
};

Rooms::RoomOptions TwoPlayers()
{
    Rooms::RoomOptions options;
    options.maxPlayers = 2;
    return options;
}

// ---- joins ----

// Matchmakes for ever as RoomClient does: a random join, else a room of its own; once two are in,
// both leave; a redirect is followed with its token, and a leave there goes back to the first node.
// A connection that fails (a redirect to a node that does not answer) starts again at home. Alone
// in its room for a while it leaves and looks again, as a game does: when every client misses at
// once (they all start together) and creates a room, no partner would ever come.
class Matchmaker final : public WireClient
{
public:
    Matchmaker(asio::io_context& _io, std::uint16_t _home, int _index)
        : WireClient(_io, _home), nickname("m" + std::to_string(_index)), retry(_io), patience(_io),
          random(static_cast<std::uint32_t>(_index) + 1)
    {
    }

    std::atomic<std::uint64_t> joins{0};
    std::atomic<std::uint64_t> failures{0};
    std::atomic<std::uint64_t> gaveUp{0}; // left a room nobody came to

private:
    void Opened() override
    {
        Send(Rooms::Hello{Rooms::Limits::ProtocolVersion, "load", "1", nickname, 10000});
    }

    void Received(const Rooms::ServerMessage& _message) override
    {
        std::visit(
            [&]<typename Message>(const Message& _received)
            {
                if constexpr (std::is_same_v<Message, Rooms::Welcome>)
                {
                    if (token != 0)
                        Send(Rooms::JoinWithToken{std::exchange(token, 0)});
                    else
                        Send(Rooms::JoinRandomRoom{});
                }
                else if constexpr (std::is_same_v<Message, Rooms::OperationFailed>)
                {
                    // A leave crossing a late entrant's arrival is refused; it changes nothing.
                    if (_received.operation == Rooms::MessageType::LeaveRoom)
                        return;
                    if (_received.code == Rooms::ReturnCode::NoRandomMatchFound)
                        Send(Rooms::CreateRoom{"", TwoPlayers()});
                    else
                        Send(Rooms::JoinRandomRoom{});
                }
                else if constexpr (std::is_same_v<Message, Rooms::RoomJoined>)
                {
                    joins.fetch_add(1, std::memory_order_relaxed);
                    leaving = false;
                    if (_received.players.size() == 2)
                        Leave();
                    else
                        WaitForPartner();
                }
                else if constexpr (std::is_same_v<Message, Rooms::PlayerEntered>)
                {
                    Leave();
                }
                else if constexpr (std::is_same_v<Message, Rooms::Redirect>)
                {
                    token = _received.token;
                    away = true;
                    Open(PortOf(_received.address));
                }
                else if constexpr (std::is_same_v<Message, Rooms::LeftRoom>)
                {
                    if (std::exchange(away, false))
                        Open(home);
                    else
                        Send(Rooms::JoinRandomRoom{});
                }
            },
            _message);
    }

    void Failed() override
    {
        failures.fetch_add(1, std::memory_order_relaxed);
        token = 0;
        away = false;
        leaving = false;
        patience.cancel();
        retry.expires_after(10ms);
        retry.async_wait([this](const asio::error_code& _error) { _error ? void() : Open(home); });
    }

    void WaitForPartner()
    {
        patience.expires_after(std::chrono::milliseconds{100 + random() % 200});
        patience.async_wait(
            [this](const asio::error_code& _error)
            {
                if (_error || leaving)
                    return;
                gaveUp.fetch_add(1, std::memory_order_relaxed);
                Leave();
            });
    }

    void Leave()
    {
        patience.cancel();
        if (!std::exchange(leaving, true))
            Send(Rooms::LeaveRoom{false});
    }

    std::string nickname;
    asio::steady_timer retry;
    asio::steady_timer patience;
    std::minstd_rand random;
    std::uint64_t token = 0;
    bool away = false;
    bool leaving = false; // asked to leave the room it is in
};

double JoinsPerSecond(int _nodes, const CorePlan& _cores, const Options& _options)
{
    RedisServer redis;
    if (!redis.Running())
        return 0;
    Pin(redis.Pid(), _cores.redis);
    std::vector<std::unique_ptr<RoomNodeProcess>> nodes;
    for (int node = 0; node < _nodes; ++node)
    {
        nodes.push_back(std::make_unique<RoomNodeProcess>(
            TESSIK_ROOMS_BINARY, RoomNodeProcess::Options{redis.Url(), 3000, _options.nodeCores,
                                                          _cores.nodes[static_cast<std::size_t>(node)]}));
        if (!nodes.back()->Running())
            return 0;
    }
    ClientThreads threads(_cores.clients.size());
    std::vector<std::unique_ptr<Matchmaker>> clients;
    const int clientCount = _options.clientsPerNode * _nodes;
    for (int i = 0; i < clientCount; ++i)
    {
        clients.push_back(std::make_unique<Matchmaker>(
            threads.Next(), nodes[static_cast<std::size_t>(i % _nodes)]->Port(), i));
        clients.back()->Start();
    }
    const auto count = [&](auto _field)
    {
        std::uint64_t total = 0;
        for (const auto& client : clients)
            total += ((*client).*_field).load(std::memory_order_relaxed);
        return total;
    };
    std::this_thread::sleep_for(1s); // connections made, the rates settled
    const auto before = count(&Matchmaker::joins);
    const auto gaveUpBefore = count(&Matchmaker::gaveUp);
    const auto start = Clock::now();
    std::vector<pid_t> processes{redis.Pid(), getpid()};
    for (const auto& node : nodes)
        processes.push_back(node->Pid());
    std::vector<double> cpuBefore;
    for (pid_t pid : processes)
        cpuBefore.push_back(Tessik::Testing::ProcessCpuSeconds(pid));
    std::this_thread::sleep_for(std::chrono::seconds{_options.seconds});
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const double rate = static_cast<double>(count(&Matchmaker::joins) - before) / elapsed;
    const auto busy = [&](std::size_t _index)
    { return 100.0 * (Tessik::Testing::ProcessCpuSeconds(processes[_index]) - cpuBefore[_index]) / elapsed; };
    std::printf("joins: CPU in %% of a core: Redis %.0f, clients %.0f, nodes", busy(0), busy(1));
    for (std::size_t i = 2; i < processes.size(); ++i)
        std::printf(" %.0f", busy(i));
    std::printf("\n");
    for (std::size_t node = 0; node < nodes.size(); ++node)
        if (nodes[node]->Exited())
            std::printf("joins: node %zu exited during the run\n", node);
    threads.Stop();
    if (const auto gaveUp = count(&Matchmaker::gaveUp) - gaveUpBefore)
        std::printf("joins: %llu clients left a room nobody came to\n",
                    static_cast<unsigned long long>(gaveUp));
    if (const auto failures = count(&Matchmaker::failures))
        std::printf("joins: %llu connections failed or broke (each client started again)\n",
                    static_cast<unsigned long long>(failures));
    std::printf("joins: %d node%s, %d clients: %.0f joins/s\n", _nodes, _nodes == 1 ? "" : "s", clientCount,
                rate);
    return rate;
}

// ---- relay ----

std::int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Sends a stamped call to the other player of its room at a fixed rate once both are in, and
// keeps the latency of each call it receives while recording.
class Caller final : public WireClient
{
public:
    Caller(asio::io_context& _io, std::uint16_t _port, std::string _room, bool _creates,
           std::chrono::nanoseconds _interval)
        : WireClient(_io, _port), room(std::move(_room)), creates(_creates), interval(_interval), timer(_io)
    {
        latencies.reserve(1 << 12);
    }

    static inline std::atomic<bool> recording{false};
    std::atomic<bool> paired{false};
    std::vector<std::int64_t> latencies; // read once the threads have stopped

private:
    void Opened() override
    {
        Send(Rooms::Hello{Rooms::Limits::ProtocolVersion, "load", "1", room + (creates ? "a" : "b"), 10000});
    }

    void Received(const Rooms::ServerMessage& _message) override
    {
        std::visit(
            [&]<typename Message>(const Message& _received)
            {
                if constexpr (std::is_same_v<Message, Rooms::Welcome>)
                {
                    Enter();
                }
                else if constexpr (std::is_same_v<Message, Rooms::OperationFailed>)
                {
                    // The host's room is not there yet: ask again shortly.
                    timer.expires_after(5ms);
                    timer.async_wait([this](const asio::error_code& _error) { _error ? void() : Enter(); });
                }
                else if constexpr (std::is_same_v<Message, Rooms::RoomJoined>)
                {
                    if (_received.players.size() == 2)
                        Paired();
                }
                else if constexpr (std::is_same_v<Message, Rooms::PlayerEntered>)
                {
                    Paired();
                }
                else if constexpr (std::is_same_v<Message, Rooms::RemoteCallEvent>)
                {
                    const auto high =
                        static_cast<std::int64_t>(std::get<std::int32_t>(_received.arguments[0]));
                    const auto low =
                        static_cast<std::uint32_t>(std::get<std::int32_t>(_received.arguments[1]));
                    if (recording.load(std::memory_order_relaxed))
                        latencies.push_back(NowNs() - (high << 32 | low));
                }
            },
            _message);
    }

    void Enter()
    {
        if (creates)
            Send(Rooms::CreateRoom{room, TwoPlayers()});
        else
            Send(Rooms::JoinRoom{room});
    }

    void Paired()
    {
        paired = true;
        // Spread over the interval, so the rooms do not all call at once.
        timer.expires_after(std::chrono::nanoseconds{NowNs() % interval.count()});
        timer.async_wait([this](const asio::error_code& _error) { _error ? void() : Call(); });
    }

    void Call()
    {
        const std::int64_t stamp = NowNs();
        const Rooms::Argument arguments[] = {static_cast<std::int32_t>(stamp >> 32),
                                             static_cast<std::int32_t>(stamp & 0xffffffff)};
        Send(Rooms::RemoteCall{Rooms::RpcTarget::Others, 1, "t", arguments, {}});
        timer.expires_at(timer.expiry() + interval);
        timer.async_wait([this](const asio::error_code& _error) { _error ? void() : Call(); });
    }

    std::string room;
    bool creates;
    std::chrono::nanoseconds interval;
    asio::steady_timer timer;
};

double RelayP99Ms(const std::string& _redisUrl, const CorePlan& _cores, const Options& _options)
{
    RoomNodeProcess node(TESSIK_ROOMS_BINARY,
                         RoomNodeProcess::Options{_redisUrl, 3000, _options.nodeCores, _cores.nodes[0]});
    if (!node.Running())
        return 0;
    ClientThreads threads(_cores.clients.size());
    std::vector<std::unique_ptr<Caller>> callers;
    const auto interval = std::chrono::nanoseconds{1'000'000'000 / _options.rate};
    for (int room = 0; room < _options.rooms; ++room)
    {
        for (bool creates : {true, false})
        {
            callers.push_back(std::make_unique<Caller>(threads.Next(), node.Port(),
                                                       "r" + std::to_string(room), creates, interval));
            callers.back()->Start();
        }
    }
    const auto deadline = Clock::now() + 20s;
    while (Clock::now() < deadline &&
           !std::all_of(callers.begin(), callers.end(), [](const auto& _c) { return _c->paired.load(); }))
        std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(500ms); // every room calling
    Caller::recording = true;
    std::this_thread::sleep_for(std::chrono::seconds{_options.seconds});
    Caller::recording = false;
    std::this_thread::sleep_for(200ms); // the calls in flight
    threads.Stop();
    std::vector<std::int64_t> all;
    for (const auto& caller : callers)
        all.insert(all.end(), caller->latencies.begin(), caller->latencies.end());
    if (all.empty())
        return 0;
    const auto at = all.begin() + static_cast<std::ptrdiff_t>(all.size() * 99 / 100);
    std::nth_element(all.begin(), at, all.end());
    return static_cast<double>(*at) / 1e6;
}

double Median(std::vector<double> _values)
{
    std::sort(_values.begin(), _values.end());
    return _values[_values.size() / 2];
}

bool ParseOptions(int _argc, char** _argv, Options& _options)
{
    const std::pair<const char*, int*> flags[] = {{"--clients-per-node", &_options.clientsPerNode},
                                                  {"--seconds", &_options.seconds},
                                                  {"--node-cores", &_options.nodeCores},
                                                  {"--rooms", &_options.rooms},
                                                  {"--rate", &_options.rate},
                                                  {"--repeat", &_options.repeat}};
    for (int i = 1; i < _argc; ++i)
    {
        if (std::strncmp(_argv[i], "--benchmark", 11) == 0)
            continue;
        const auto flag =
            std::find_if(std::begin(flags), std::end(flags),
                         [&](const auto& _flag) { return std::strcmp(_flag.first, _argv[i]) == 0; });
        if (flag == std::end(flags) || i + 1 == _argc)
        {
            std::fprintf(stderr, "unknown flag or missing value: %s\n", _argv[i]);
            return false;
        }
        const std::string_view value = _argv[++i];
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), *flag->second);
        if (error != std::errc{} || end != value.data() + value.size() || *flag->second < 1)
        {
            std::fprintf(stderr, "%s takes a positive number\n", flag->first);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options))
        return 2;
    if (!RedisServer::Installed())
    {
        std::printf("redis-server is not installed: nothing measured\n");
        return 0;
    }
    if (UsableCoreList().size() < static_cast<std::size_t>(3 * options.nodeCores + 4))
    {
        std::printf("needs %d cores (3 nodes of %d, 2 for Redis, 2 for clients): nothing measured\n",
                    3 * options.nodeCores + 4, options.nodeCores);
        return 0;
    }
    const CorePlan cores = PlanCores(options.nodeCores);
    Pin(0, cores.clients);

    // Alternated, and compared by their medians: a shared machine's load comes and goes.
    std::vector<double> ones;
    std::vector<double> threes;
    for (int run = 0; run < options.repeat; ++run)
    {
        ones.push_back(JoinsPerSecond(1, cores, options));
        threes.push_back(JoinsPerSecond(3, cores, options));
    }
    const double one = Median(ones);
    const double three = Median(threes);
    const double scaling = one > 0 ? three / one : 0;
    std::printf("joins: median %.0f joins/s with 1 node, %.0f with 3: %.2fx (goal >= %.1fx)\n", one, three,
                scaling, JoinScalingGoal);

    std::vector<double> alone;
    std::vector<double> directed;
    for (int run = 0; run < options.repeat; ++run)
    {
        alone.push_back(RelayP99Ms("", cores, options));
        RedisServer redis;
        Pin(redis.Pid(), cores.redis);
        directed.push_back(redis.Running() ? RelayP99Ms(redis.Url(), cores, options) : 0);
        std::printf("relay: %d rooms at %d calls/s each way: p99 %.3f ms alone, %.3f ms with the directory\n",
                    options.rooms, options.rate, alone.back(), directed.back());
    }
    const double aloneP99 = Median(alone);
    const double directedP99 = Median(directed);
    const double spread =
        *std::max_element(alone.begin(), alone.end()) - *std::min_element(alone.begin(), alone.end());
    const double relayLimit = aloneP99 * RelayRatioGoal + std::max(RelayNoiseMs, spread);
    std::printf("relay: median p99 %.3f ms alone, %.3f ms with the directory (goal <= %.3f ms)\n", aloneP99,
                directedP99, relayLimit);

    int missed = 0;
    if (scaling < JoinScalingGoal)
    {
        std::printf("MISSED: joins with 3 nodes are %.2fx those with 1 (goal %.1fx)\n", scaling,
                    JoinScalingGoal);
        ++missed;
    }
    if (aloneP99 <= 0 || directedP99 <= 0 || directedP99 > relayLimit)
    {
        std::printf("MISSED: relay p99 with the directory %.3f ms, above %.3f ms\n", directedP99, relayLimit);
        ++missed;
    }
    return missed == 0 ? 0 : 1;
}
