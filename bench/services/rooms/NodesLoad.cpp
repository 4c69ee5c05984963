// Bounded load tool for the room service across nodes on one Redis (a throw-away redis-server on
// loopback; tessik-rooms processes, each pinned to cores of its own; clients in this process on the
// remaining cores, polled as a game polls its client).
//
//   joins: clients matchmake without pause (a random join, else a room of two of their own; both
//          leave once paired and start again); RoomJoined per second with 1 node and with 3 nodes,
//          the same number of clients per node, spread over the nodes. Goal: 3 nodes >= 2.5x one.
//   relay: rooms of two clients each sending a call to the other at a fixed rate on one node, alone
//          and as a node of the directory, alternated --repeat times; p99 of the receivers' latency.
//          Goal: the directory's median p99 <= 1.1x the lone node's + 0.2 ms (see README.md).
//
// Flags (all optional): --clients-per-node N --seconds S --node-cores N --rooms N --rate HZ --repeat N.
// Exits 1 when a goal is missed, naming it. Google Benchmark's flags (passed by scripts/bench) are
// ignored.
#include "services/rooms/client/RoomClient.h"
#include "services/rooms/client/TcpTransport.h"
#include "tests/support/RedisServer.h"
#include "tests/support/RoomNodeProcess.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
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
// A shared machine's p99 moves by a few tenths of a millisecond from run to run on its own.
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
    plan.redis = {cores[next++]};
    plan.clients.assign(cores.begin() + static_cast<std::ptrdiff_t>(next), cores.end());
    return plan;
}

// Client threads, each servicing its share of the clients in a loop until told to stop.
template <typename Client> class ClientThreads
{
public:
    ClientThreads(std::vector<std::unique_ptr<Client>>& _clients, std::size_t _threads)
    {
        for (std::size_t t = 0; t < _threads; ++t)
        {
            threads.emplace_back(
                [&, t]
                {
                    while (!stop.load(std::memory_order_relaxed))
                        for (std::size_t i = t; i < _clients.size(); i += _threads)
                            _clients[i]->Step();
                });
        }
    }
    ~ClientThreads()
    {
        stop = true;
        for (auto& thread : threads)
            thread.join();
    }

private:
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
};

Rooms::RoomOptions TwoPlayers()
{
    Rooms::RoomOptions options;
    options.maxPlayers = 2;
    return options;
}

// CPU time a process has used so far, in seconds.
double CpuSeconds(pid_t _pid)
{
    std::ifstream stat("/proc/" + std::to_string(_pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // After the parenthesised command: utime and stime are fields 14 and 15.
    std::size_t at = text.rfind(')') + 2;
    for (int field = 3; field < 14; ++field)
        at = text.find(' ', at) + 1;
    const long utime = std::stol(text.substr(at));
    const long stime = std::stol(text.substr(text.find(' ', at) + 1));
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// ---- joins ----

// Matchmakes for ever: a random join, else a room of its own; once two are in, both leave.
class Matchmaker final : public Rooms::RoomListener
{
public:
    Matchmaker(std::uint16_t _port, int _index)
        : client(std::make_unique<Rooms::TcpTransport>("127.0.0.1", _port))
    {
        client.AppId("load");
        client.NickName("m" + std::to_string(_index));
        client.AddListener(*this);
        client.Connect();
    }

    void Step() { client.Service(); }

    std::atomic<std::uint64_t> joins{0};
    std::atomic<std::uint64_t> disconnects{0};

    void OnConnectedToMaster() override { client.JoinRandomRoom(); }
    void OnJoinRandomFailed(Rooms::ReturnCode, const std::string&) override
    {
        client.CreateRoom("", TwoPlayers());
    }
    void OnCreateRoomFailed(Rooms::ReturnCode, const std::string&) override { client.JoinRandomRoom(); }
    void OnJoinRoomFailed(Rooms::ReturnCode, const std::string&) override { client.JoinRandomRoom(); }
    void OnJoinedRoom() override
    {
        joins.fetch_add(1, std::memory_order_relaxed);
        LeaveOncePaired();
    }
    void OnPlayerEnteredRoom(const Rooms::Player&) override { LeaveOncePaired(); }
    void OnDisconnected(Rooms::DisconnectCause) override
    {
        disconnects.fetch_add(1, std::memory_order_relaxed);
    }

private:
    void LeaveOncePaired()
    {
        if (client.InRoom() && client.CurrentRoom()->players.size() == 2)
            client.LeaveRoom();
    }

    Rooms::RoomClient client;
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
    std::vector<std::unique_ptr<Matchmaker>> clients;
    const int clientCount = _options.clientsPerNode * _nodes;
    for (int i = 0; i < clientCount; ++i)
        clients.push_back(
            std::make_unique<Matchmaker>(nodes[static_cast<std::size_t>(i % _nodes)]->Port(), i));
    const auto count = [&]
    {
        std::uint64_t joins = 0;
        for (const auto& client : clients)
            joins += client->joins.load(std::memory_order_relaxed);
        return joins;
    };
    ClientThreads threads(clients, _cores.clients.size());
    std::this_thread::sleep_for(1s); // connections made, the rates settled
    const auto before = count();
    const auto start = Clock::now();
    std::vector<pid_t> processes{redis.Pid(), getpid()};
    for (const auto& node : nodes)
        processes.push_back(node->Pid());
    std::vector<double> cpuBefore;
    for (pid_t pid : processes)
        cpuBefore.push_back(CpuSeconds(pid));
    std::this_thread::sleep_for(std::chrono::seconds{_options.seconds});
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const double rate = static_cast<double>(count() - before) / elapsed;
    const auto busy = [&](std::size_t _index)
    { return 100.0 * (CpuSeconds(processes[_index]) - cpuBefore[_index]) / elapsed; };
    std::printf("joins: CPU in %% of a core: Redis %.0f, clients %.0f, nodes", busy(0), busy(1));
    for (std::size_t i = 2; i < processes.size(); ++i)
        std::printf(" %.0f", busy(i));
    std::printf("\n");
    for (std::size_t node = 0; node < nodes.size(); ++node)
        if (nodes[node]->Exited())
            std::printf("joins: node %zu exited during the run\n", node);
    std::uint64_t lost = 0;
    for (const auto& client : clients)
        lost += client->disconnects.load(std::memory_order_relaxed);
    std::printf("joins: %d node%s, %d clients: %.0f joins/s%s\n", _nodes, _nodes == 1 ? "" : "s", clientCount,
                rate, lost > 0 ? " (some clients were disconnected)" : "");
    return rate;
}

// ---- relay ----

std::int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Sends a stamped call to the other player at a fixed rate once both are in; records the latency
// of each call it receives.
class Caller final : public Rooms::RoomListener
{
public:
    Caller(std::uint16_t _port, std::string _room, bool _creates, std::chrono::nanoseconds _interval)
        : client(std::make_unique<Rooms::TcpTransport>("127.0.0.1", _port)), room(std::move(_room)),
          creates(_creates), interval(_interval)
    {
        client.AppId("load");
        client.NickName(room + (creates ? "a" : "b"));
        client.AddListener(*this);
        client.Connect();
        latencies.reserve(1 << 12);
    }

    void Step()
    {
        client.Service();
        if (!recording.load(std::memory_order_relaxed) || !client.InRoom() ||
            client.CurrentRoom()->players.size() != 2)
            return;
        const auto now = Clock::now();
        if (now < nextCall)
            return;
        nextCall = now + interval;
        const std::int64_t stamp = NowNs();
        const Rooms::Argument arguments[] = {static_cast<std::int32_t>(stamp >> 32),
                                             static_cast<std::int32_t>(stamp & 0xffffffff)};
        client.Rpc(1, "t", Rooms::RpcTarget::Others, arguments);
    }

    bool Paired() const { return client.InRoom() && client.CurrentRoom()->players.size() == 2; }

    void OnConnectedToMaster() override
    {
        if (creates)
            client.CreateRoom(room, TwoPlayers());
        else
            client.JoinRoom(room);
    }
    void OnJoinRoomFailed(Rooms::ReturnCode, const std::string&) override { retryJoin = true; }
    void OnRemoteCall(const Rooms::RemoteCallEvent& _call) override
    {
        const auto high = static_cast<std::int64_t>(std::get<std::int32_t>(_call.arguments[0]));
        const auto low = static_cast<std::uint32_t>(std::get<std::int32_t>(_call.arguments[1]));
        if (recording.load(std::memory_order_relaxed))
            latencies.push_back(NowNs() - (high << 32 | low));
    }

    void RetryJoin()
    {
        if (std::exchange(retryJoin, false))
            client.JoinRoom(room);
    }

    static inline std::atomic<bool> recording{false};
    std::vector<std::int64_t> latencies; // read once the threads have stopped

private:
    Rooms::RoomClient client;
    std::string room;
    bool creates;
    bool retryJoin = false;
    std::chrono::nanoseconds interval;
    Clock::time_point nextCall{};
};

double RelayP99Ms(const std::string& _redisUrl, const CorePlan& _cores, const Options& _options)
{
    RoomNodeProcess node(TESSIK_ROOMS_BINARY,
                         RoomNodeProcess::Options{_redisUrl, 3000, _options.nodeCores, _cores.nodes[0]});
    if (!node.Running())
        return 0;
    std::vector<std::unique_ptr<Caller>> callers;
    const auto interval = std::chrono::nanoseconds{1'000'000'000 / _options.rate};
    for (int room = 0; room < _options.rooms; ++room)
        callers.push_back(std::make_unique<Caller>(node.Port(), "r" + std::to_string(room), true, interval));
    // Guests after the hosts: their joins find the rooms (a refused one tries again).
    for (int room = 0; room < _options.rooms; ++room)
        callers.push_back(std::make_unique<Caller>(node.Port(), "r" + std::to_string(room), false, interval));
    const auto deadline = Clock::now() + 10s;
    while (Clock::now() < deadline &&
           !std::all_of(callers.begin(), callers.end(), [](const auto& _c) { return _c->Paired(); }))
    {
        for (auto& caller : callers)
        {
            caller->Step();
            caller->RetryJoin();
        }
    }
    {
        ClientThreads threads(callers, _cores.clients.size());
        Caller::recording = true;
        std::this_thread::sleep_for(std::chrono::seconds{_options.seconds});
        Caller::recording = false;
        std::this_thread::sleep_for(200ms); // the calls in flight
    }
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
    if (UsableCoreList().size() < static_cast<std::size_t>(3 * options.nodeCores + 3))
    {
        std::printf("needs %d cores (3 nodes of %d, Redis, 2 for clients): nothing measured\n",
                    3 * options.nodeCores + 3, options.nodeCores);
        return 0;
    }
    const CorePlan cores = PlanCores(options.nodeCores);
    Pin(0, cores.clients);

    const double one = JoinsPerSecond(1, cores, options);
    const double three = JoinsPerSecond(3, cores, options);
    const double scaling = one > 0 ? three / one : 0;
    std::printf("joins: 3 nodes / 1 node = %.2fx (goal >= %.1fx)\n", scaling, JoinScalingGoal);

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
    const double relayLimit = aloneP99 * RelayRatioGoal + RelayNoiseMs;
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
