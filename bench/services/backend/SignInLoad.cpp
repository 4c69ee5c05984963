// Device-id sign-ins of existing players against a tessik-backend process on SQLite, as the game
// sends them (one request at a time per keep-alive connection), in three measurements:
//   1. on 1 and on 4 server cores, beside a minimal HTTP server's ceiling on the same cores;
//   2. the growth from 1 to 4 cores;
//   3. honest sign-ins while 10,000 idle and 1,000 one-byte-a-second connections are open.
// Exits 1, naming the goal, when a goal is missed. Bounded: about a minute.
#include "bench/services/backend/SignInClients.h"
#include "services/backend/core/BackendService.h"
#include "services/backend/core/Crypto.h"
#include "tests/services/backend/ServerProcess.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <string>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Tessik::Backend;

namespace
{

constexpr int players = 20'000;
// Keep-alive clients with one request each. A server's ceiling is its best of these: 64 leave a
// server that hands work between threads waiting on the hand-overs (256 left the four-core sign-in
// server idle a quarter of the time), more cost one that does not a little more CPU a request.
constexpr int loadClientCounts[] = {64, 256, 1024};
constexpr int maxServerCores = 4;
constexpr auto measured = std::chrono::seconds(3);
constexpr int rounds = 3;
constexpr int idleConnections = 10'000;
constexpr int slowConnections = 1'000;
// Attackers spread over addresses so that each stays under the per-address cap (256).
constexpr int connectionsPerAttackAddress = 200;
constexpr int honestClients = 4;
constexpr auto attackMeasured = std::chrono::seconds(5);

constexpr double ceilingGoal = 0.7;
constexpr double scalingGoal = 2.5;
constexpr double attackP99GoalMs = 10.0;

// Idle connections that reconnect when the server closes them, and slow ones that send one byte a
// second of a request they never finish, reconnecting too. Runs until stopped.
class Attack
{
public:
    explicit Attack(int _port) : port(_port), epoll(epoll_create1(0))
    {
        for (int i = 0; i < idleConnections + slowConnections; ++i)
            Open(i);
        thread = std::thread([this] { Run(); });
    }
    ~Attack()
    {
        stop = true;
        thread.join();
        for (const int socketFd : sockets)
            if (socketFd >= 0)
                ::close(socketFd);
        ::close(epoll);
    }

    int Open() const
    {
        return static_cast<int>(std::count_if(sockets.begin(), sockets.end(), [](int s) { return s >= 0; }));
    }
    std::int64_t Reconnects() const { return reconnects; }

private:
    void Open(int _index)
    {
        char from[32];
        std::snprintf(from, sizeof from, "127.0.1.%d", 1 + _index / connectionsPerAttackAddress);
        const int socketFd = Connect(port, from);
        if (static_cast<std::size_t>(_index) >= sockets.size())
            sockets.resize(static_cast<std::size_t>(_index) + 1, -1);
        sockets[static_cast<std::size_t>(_index)] = socketFd;
        if (socketFd < 0)
            return;
        epoll_event event{};
        event.events = EPOLLIN | EPOLLRDHUP;
        event.data.u32 = static_cast<std::uint32_t>(_index);
        epoll_ctl(epoll, EPOLL_CTL_ADD, socketFd, &event);
    }

    void Reopen(int _index)
    {
        auto& socketFd = sockets[static_cast<std::size_t>(_index)];
        if (socketFd >= 0)
            ::close(socketFd);
        ++reconnects;
        Open(_index);
    }

    void Run()
    {
        const std::string request = SignInRequest(0);
        std::size_t nextByte = 0;
        auto nextDrip = Clock::now();
        std::vector<epoll_event> events(1024);
        while (!stop)
        {
            const int ready = epoll_wait(epoll, events.data(), static_cast<int>(events.size()), 50);
            for (int i = 0; i < ready; ++i)
                Reopen(static_cast<int>(events[static_cast<std::size_t>(i)].data.u32));
            if (Clock::now() < nextDrip)
                continue;
            nextDrip += std::chrono::seconds(1);
            // Never the whole head: the request line's bytes, over and over.
            const char byte = request[nextByte++ % 20];
            for (int slow = idleConnections; slow < idleConnections + slowConnections; ++slow)
            {
                const int socketFd = sockets[static_cast<std::size_t>(slow)];
                if (socketFd < 0 || ::send(socketFd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1)
                    Reopen(slow);
            }
            for (int idle = 0; idle < idleConnections; ++idle)
                if (sockets[static_cast<std::size_t>(idle)] < 0)
                    Reopen(idle);
        }
    }

    int port;
    int epoll;
    std::vector<int> sockets;
    std::atomic<bool> stop{false};
    std::atomic<std::int64_t> reconnects{0};
    std::thread thread;
};

struct Ceiling
{
    Load load;
    int clients = 0;
    std::int64_t failed = 0; // in any of the runs, not only the best
};

Ceiling BestOfClientCounts(const ServerProcess& _server, const std::vector<std::string>& _requests)
{
    Ceiling best;
    std::int64_t failed = 0;
    for (const int clients : loadClientCounts)
    {
        Load load =
            SignIns({_server.Port()}, clients, _requests, measured, [&] { return _server.CpuSeconds(); });
        failed += load.failed;
        if (load.perSecond > best.load.perSecond)
            best = {std::move(load), clients};
    }
    best.failed = failed;
    return best;
}

} // namespace

int main()
{
    RaiseDescriptorLimit(); // the server process inherits it
    const auto folder =
        std::filesystem::temp_directory_path() / ("tessik-signin-load-" + Crypto::RandomHex(6));
    std::filesystem::create_directories(folder);
    const std::string database = "sqlite:" + (folder / "backend.db").string();
    {
        BackendSettings settings;
        settings.log = [](const std::string&) {};
        BackendService service(Storage::Open(database), std::move(settings));
        for (int player = 0; player < players; ++player)
            service.Call(
                Operation::LoginWithAndroidDeviceID,
                {{"TitleId", "A1B2"}, {"AndroidDeviceId", DeviceId(player)}, {"CreateAccount", true}}, {});
    }

    const auto requests = SignInRequests(players);
    const auto allCpus = AllowedCpus();
    std::vector<std::string> missed;
    constexpr int coreCounts[2] = {1, maxServerCores};
    // Each figure is the median of its runs, which alternate core counts: one run is at the
    // mercy of one preempted process.
    std::vector<double> minimalRates[2];
    std::vector<double> backendRates[2];
    std::int64_t backendFailed[2] = {0, 0};
    for (int round = 0; round < rounds; ++round)
        for (int run = 0; run < 2; ++run)
        {
            const int cores = coreCounts[run];
            const auto cpus = Split(allCpus, cores, maxServerCores);
            KeepTo(cpus.clients);
            Ceiling minimal;
            {
                ServerProcess server(TESSIK_MINIMAL_HTTP_BINARY, {std::to_string(cores)}, cpus.server);
                minimal = BestOfClientCounts(server, requests);
            }
            Ceiling backend;
            {
                ServerProcess server(TESSIK_BACKEND_BINARY, BackendArguments(database), cpus.server);
                backend = BestOfClientCounts(server, requests);
            }
            minimalRates[run].push_back(minimal.load.perSecond);
            backendRates[run].push_back(backend.load.perSecond);
            std::printf(
                "server on CPUs %s, load generator on CPUs %s: minimal HTTP server %.0f/s (%d clients), "
                "sign-ins %.0f/s (%d clients, p50 %.2f ms, p99 %.2f ms, %lld failed); server CPU per "
                "request %.1f us, per sign-in %.1f us\n",
                CpuList(cpus.server).c_str(), CpuList(cpus.clients).c_str(), minimal.load.perSecond,
                minimal.clients, backend.load.perSecond, backend.clients,
                Percentile(backend.load.latenciesMs, 0.5), Percentile(backend.load.latenciesMs, 0.99),
                static_cast<long long>(backend.failed), minimal.load.serverCpuMicros,
                backend.load.serverCpuMicros);
            backendFailed[run] += backend.failed;
        }
    double backendRate[2] = {0, 0};
    for (int run = 0; run < 2; ++run)
    {
        backendRate[run] = Median(backendRates[run]);
        const double minimalRate = Median(minimalRates[run]);
        const double ratio = backendRate[run] / minimalRate;
        std::printf("%d server core%s, medians of %d runs: minimal HTTP server %.0f/s, sign-ins %.0f/s: %.2f "
                    "of the ceiling (goal >= %.2f)\n",
                    coreCounts[run], coreCounts[run] == 1 ? "" : "s", rounds, minimalRate, backendRate[run],
                    ratio, ceilingGoal);
        if (ratio < ceilingGoal)
            missed.push_back("sign-ins within 0.7 of the minimal server on " +
                             std::to_string(coreCounts[run]) + " core(s)");
        if (backendFailed[run] > 0)
            missed.push_back("every sign-in answered on " + std::to_string(coreCounts[run]) + " core(s)");
    }
    const double scaling = backendRate[1] / backendRate[0];
    std::printf("growth from 1 to 4 server cores: %.2fx (goal >= %.1fx)\n", scaling, scalingGoal);
    if (scaling < scalingGoal)
        missed.push_back("sign-ins growing 2.5x from 1 to 4 cores");

    {
        const auto cpus = Split(allCpus, maxServerCores, maxServerCores);
        KeepTo(cpus.clients);
        ServerProcess server(TESSIK_BACKEND_BINARY, BackendArguments(database), cpus.server);
        Attack attack(server.Port());
        const auto honest = SignIns({server.Port()}, honestClients, requests, attackMeasured);
        const double p99 = Percentile(honest.latenciesMs, 0.99);
        std::printf(
            "with %d idle and %d one-byte-a-second connections (%d open at the end, %lld reconnects): "
            "honest sign-ins %.0f/s, p50 %.2f ms, p99 %.2f ms (goal < %.0f ms), %lld failed\n",
            idleConnections, slowConnections, attack.Open(), static_cast<long long>(attack.Reconnects()),
            honest.perSecond, Percentile(honest.latenciesMs, 0.5), p99, attackP99GoalMs,
            static_cast<long long>(honest.failed));
        if (p99 >= attackP99GoalMs || honest.failed > 0 || honest.latenciesMs.empty())
            missed.push_back("honest sign-ins p99 < 10 ms under idle and slow connections");
    }
    std::filesystem::remove_all(folder);

    for (const auto& goal : missed)
        std::printf("goal missed: %s\n", goal.c_str());
    std::printf("%s\n", missed.empty() ? "all goals met" : "some goals missed");
    return missed.empty() ? 0 : 1;
}
