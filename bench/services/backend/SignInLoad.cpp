// Device-id sign-ins of existing players against a tessik-backend process on SQLite, as the game
// sends them (one request at a time per keep-alive connection), in three measurements:
//   1. on 1 and on 4 server cores, beside a minimal HTTP server's ceiling on the same cores;
//   2. the growth from 1 to 4 cores;
//   3. honest sign-ins while 10,000 idle and 1,000 one-byte-a-second connections are open.
// Exits 1, naming the goal, when a goal is missed. Bounded: about a minute.
#include "services/backend/core/BackendService.h"
#include "services/backend/core/Crypto.h"
#include "tests/services/backend/ServerProcess.h"

#include <algorithm>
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
using Clock = std::chrono::steady_clock;

namespace
{

constexpr int players = 20'000;
constexpr int loadClients = 64;
constexpr auto warmUp = std::chrono::milliseconds(500);
constexpr auto measured = std::chrono::seconds(3);
constexpr int idleConnections = 10'000;
constexpr int slowConnections = 1'000;
// Attackers spread over addresses so that each stays under the per-address cap (256).
constexpr int connectionsPerAttackAddress = 200;
constexpr int honestClients = 4;
constexpr auto attackMeasured = std::chrono::seconds(5);

constexpr double ceilingGoal = 0.7;
constexpr double scalingGoal = 2.5;
constexpr double attackP99GoalMs = 10.0;

std::string DeviceId(int _player)
{
    return "bench-device-" + std::to_string(_player);
}

std::string SignInRequest(int _player)
{
    const std::string body =
        R"({"TitleId": "A1B2", "AndroidDeviceId": ")" + DeviceId(_player) + R"(", "CreateAccount": false})";
    return "POST /Client/LoginWithAndroidDeviceID HTTP/1.1\r\nHost: bench\r\nContent-Type: "
           "application/json\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

int Connect(int _port, const char* _from)
{
    const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, _from, &from.sin_addr);
    bind(socketFd, reinterpret_cast<sockaddr*>(&from), sizeof from);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(_port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (::connect(socketFd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
    {
        ::close(socketFd);
        return -1;
    }
    const int on = 1;
    setsockopt(socketFd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return socketFd;
}

// One keep-alive connection sending a request and reading its whole answer, as a game client does.
class Client
{
public:
    explicit Client(int _port) : port(_port) {}
    ~Client() { Close(); }

    // The answer's HTTP status, or 0 when the connection failed (it reconnects next time).
    int Send(const std::string& _request)
    {
        if (socketFd < 0 && (socketFd = Connect(port, "127.0.0.1")) < 0)
            return 0;
        if (::send(socketFd, _request.data(), _request.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(_request.size()))
            return Close();
        input.clear();
        std::size_t headEnd = std::string::npos;
        std::size_t length = 0;
        while (headEnd == std::string::npos || input.size() < headEnd + 4 + length)
        {
            char chunk[8192];
            const auto got = ::recv(socketFd, chunk, sizeof chunk, 0);
            if (got <= 0)
                return Close();
            input.append(chunk, static_cast<std::size_t>(got));
            if (headEnd == std::string::npos && (headEnd = input.find("\r\n\r\n")) != std::string::npos)
            {
                const auto at = input.find("Content-Length: ");
                length = at < headEnd ? std::stoul(input.substr(at + 16)) : 0;
            }
        }
        return std::stoi(input.substr(9, 3));
    }

private:
    int Close()
    {
        if (socketFd >= 0)
            ::close(socketFd);
        socketFd = -1;
        return 0;
    }

    int port;
    int socketFd = -1;
    std::string input;
};

struct Cpus
{
    std::vector<int> server;
    std::vector<int> clients;
};

// The server gets the last _serverCores of the CPUs this process may use; clients the others.
Cpus Split(int _serverCores)
{
    cpu_set_t allowed;
    sched_getaffinity(0, sizeof allowed, &allowed);
    std::vector<int> all;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed))
            all.push_back(cpu);
    const auto serverCount = std::min<std::size_t>(static_cast<std::size_t>(_serverCores), all.size() - 1);
    Cpus cpus;
    cpus.clients.assign(all.begin(), all.end() - static_cast<std::ptrdiff_t>(serverCount));
    cpus.server.assign(all.end() - static_cast<std::ptrdiff_t>(serverCount), all.end());
    return cpus;
}

void KeepTo(const std::vector<int>& _cpus)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int cpu : _cpus)
        CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof set, &set);
}

struct Load
{
    double perSecond = 0;
    std::int64_t failed = 0;
    std::vector<double> latenciesMs; // sorted
};

double Percentile(const std::vector<double>& _sorted, double _fraction)
{
    return _sorted.empty()
               ? 0.0
               : _sorted[static_cast<std::size_t>(_fraction * static_cast<double>(_sorted.size() - 1))];
}

// _clients connections signing in back to back for _duration after a warm-up.
Load SignIns(int _port, int _clients, Clock::duration _duration)
{
    std::atomic<bool> measuring{false}, stop{false};
    std::vector<std::int64_t> done(static_cast<std::size_t>(_clients)), failed(done.size());
    std::vector<std::vector<double>> latencies(done.size());
    std::vector<std::thread> threads;
    for (int client = 0; client < _clients; ++client)
        threads.emplace_back(
            [&, client]
            {
                const auto index = static_cast<std::size_t>(client);
                Client connection(_port);
                latencies[index].reserve(200'000);
                for (int i = client; !stop; i += _clients)
                {
                    const auto request = SignInRequest(i % players);
                    const auto started = Clock::now();
                    const int status = connection.Send(request);
                    if (!measuring)
                        continue;
                    if (status == 200)
                    {
                        ++done[index];
                        latencies[index].push_back(
                            std::chrono::duration<double, std::milli>(Clock::now() - started).count());
                    }
                    else
                        ++failed[index];
                }
            });
    std::this_thread::sleep_for(warmUp);
    measuring = true;
    const auto started = Clock::now();
    std::this_thread::sleep_for(_duration);
    measuring = false;
    const std::chrono::duration<double> elapsed = Clock::now() - started;
    stop = true;
    for (auto& thread : threads)
        thread.join();
    Load load;
    std::int64_t total = 0;
    for (std::size_t client = 0; client < done.size(); ++client)
    {
        total += done[client];
        load.failed += failed[client];
        load.latenciesMs.insert(load.latenciesMs.end(), latencies[client].begin(), latencies[client].end());
    }
    std::sort(load.latenciesMs.begin(), load.latenciesMs.end());
    load.perSecond = static_cast<double>(total) / elapsed.count();
    return load;
}

std::vector<std::string> BackendArguments(const std::string& _database, int _threads)
{
    return {"--port", "0", "--threads", std::to_string(_threads), "--db", _database};
}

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

void RaiseDescriptorLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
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

    std::vector<std::string> missed;
    double backendRate[2] = {0, 0};
    const int coreCounts[2] = {1, 4};
    for (int run = 0; run < 2; ++run)
    {
        const int cores = coreCounts[run];
        const auto cpus = Split(cores);
        KeepTo(cpus.clients);
        double minimal = 0;
        {
            ServerProcess server(TESSIK_MINIMAL_HTTP_BINARY, {std::to_string(cores)}, cpus.server);
            minimal = SignIns(server.Port(), loadClients, measured).perSecond;
        }
        Load backend;
        {
            ServerProcess server(TESSIK_BACKEND_BINARY, BackendArguments(database, cores), cpus.server);
            backend = SignIns(server.Port(), loadClients, measured);
        }
        backendRate[run] = backend.perSecond;
        const double ratio = backend.perSecond / minimal;
        std::printf(
            "%d server core%s: minimal HTTP server %.0f/s, sign-ins %.0f/s (p50 %.2f ms, p99 %.2f ms, %lld "
            "failed): %.2f of the ceiling (goal >= %.2f)\n",
            cores, cores == 1 ? "" : "s", minimal, backend.perSecond, Percentile(backend.latenciesMs, 0.5),
            Percentile(backend.latenciesMs, 0.99), static_cast<long long>(backend.failed), ratio,
            ceilingGoal);
        if (ratio < ceilingGoal)
            missed.push_back("sign-ins within 0.7 of the minimal server on " + std::to_string(cores) +
                             " core(s)");
        if (backend.failed > 0)
            missed.push_back("every sign-in answered on " + std::to_string(cores) + " core(s)");
    }
    const double scaling = backendRate[1] / backendRate[0];
    std::printf("growth from 1 to 4 server cores: %.2fx (goal >= %.1fx)\n", scaling, scalingGoal);
    if (scaling < scalingGoal)
        missed.push_back("sign-ins growing 2.5x from 1 to 4 cores");

    {
        const auto cpus = Split(4);
        KeepTo(cpus.clients);
        ServerProcess server(TESSIK_BACKEND_BINARY, BackendArguments(database, 8), cpus.server);
        Attack attack(server.Port());
        const auto honest = SignIns(server.Port(), honestClients, attackMeasured);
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
