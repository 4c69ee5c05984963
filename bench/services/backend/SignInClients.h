#pragma once
// What the sign-in benchmarks share: sign-in requests of existing players as the game sends them,
// a keep-alive client that reads whole answers, timed load over several servers, and CPU placement.
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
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

namespace Tessik::Backend
{

using Clock = std::chrono::steady_clock;

inline std::string DeviceId(int _player)
{
    return "bench-device-" + std::to_string(_player);
}

inline std::string SignInRequest(int _player)
{
    const std::string body =
        R"({"TitleId": "A1B2", "AndroidDeviceId": ")" + DeviceId(_player) + R"(", "CreateAccount": false})";
    return "POST /Client/LoginWithAndroidDeviceID HTTP/1.1\r\nHost: bench\r\nContent-Type: "
           "application/json\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

inline int Connect(int _port, const char* _from)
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

// Keep-alive connections, each sending one request at a time and reading its whole answer as a
// game client does, driven by one epoll loop per load thread: a thread per connection would make
// the load generator, not the server, the limit (its wake-ups cost more than the requests).
class ClientLoop
{
public:
    explicit ClientLoop(const std::vector<std::string>& _requests) : requests(_requests) {}

    // Adds a connection to _port whose n-th request is _requests[(_first + n * _step) % size].
    void Add(int _port, std::string _from, std::size_t _first, std::size_t _step)
    {
        connections.push_back({_port, std::move(_from), -1, _first, _step, {}, {}});
    }

    // Runs until _stop; counts answers and their latencies while _measuring.
    void Run(const std::atomic<bool>& _stop, const std::atomic<bool>& _measuring)
    {
        latenciesMs.reserve(1'000'000);
        const int epoll = epoll_create1(0);
        for (std::size_t index = 0; index < connections.size(); ++index)
            Start(epoll, index);
        std::vector<epoll_event> events(connections.size() + 1);
        while (!_stop)
        {
            const int ready = epoll_wait(epoll, events.data(), static_cast<int>(events.size()), 20);
            for (int i = 0; i < ready; ++i)
            {
                const auto index = static_cast<std::size_t>(events[static_cast<std::size_t>(i)].data.u64);
                const int status = Receive(index);
                if (status < 0)
                    continue;
                if (_measuring)
                {
                    if (status == 200)
                    {
                        ++done;
                        latenciesMs.push_back(
                            std::chrono::duration<double, std::milli>(Clock::now() - connections[index].sent)
                                .count());
                    }
                    else
                        ++failed;
                }
                Start(epoll, index);
            }
        }
        for (auto& connection : connections)
            if (connection.socketFd >= 0)
                ::close(connection.socketFd);
        ::close(epoll);
    }

    std::int64_t done = 0;
    std::int64_t failed = 0;
    std::vector<double> latenciesMs;

private:
    struct Connection
    {
        int port;
        std::string from;
        int socketFd;
        std::size_t next;
        std::size_t step;
        std::string input;
        Clock::time_point sent;
    };

    // Sends the connection's next request, reconnecting first when it was closed.
    void Start(int _epoll, std::size_t _index)
    {
        Connection& connection = connections[_index];
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            if (connection.socketFd < 0)
            {
                if ((connection.socketFd = Connect(connection.port, connection.from.c_str())) < 0)
                    continue;
                epoll_event event{};
                event.events = EPOLLIN;
                event.data.u64 = _index;
                epoll_ctl(_epoll, EPOLL_CTL_ADD, connection.socketFd, &event);
            }
            const std::string& request = requests[connection.next % requests.size()];
            connection.next += connection.step;
            connection.input.clear();
            connection.sent = Clock::now();
            // A request is far smaller than the socket's buffer: it goes whole or the connection is gone.
            if (::send(connection.socketFd, request.data(), request.size(), MSG_NOSIGNAL) ==
                static_cast<ssize_t>(request.size()))
                return;
            Close(connection);
            ++failed;
        }
    }

    // The answer's HTTP status once it is whole, -1 while it is not, 0 when the connection failed.
    int Receive(std::size_t _index)
    {
        Connection& connection = connections[_index];
        char chunk[8192];
        const auto got = ::recv(connection.socketFd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return -1;
        if (got <= 0)
            return Close(connection);
        connection.input.append(chunk, static_cast<std::size_t>(got));
        const auto headEnd = connection.input.find("\r\n\r\n");
        if (headEnd == std::string::npos)
            return -1;
        const auto at = connection.input.find("Content-Length: ");
        const std::size_t length = at < headEnd ? std::stoul(connection.input.substr(at + 16)) : 0;
        if (connection.input.size() < headEnd + 4 + length)
            return -1;
        const int status = std::stoi(connection.input.substr(9, 3));
        if (connection.input.find("Connection: close") < headEnd)
            Close(connection);
        return status;
    }

    static int Close(Connection& _connection)
    {
        ::close(_connection.socketFd);
        _connection.socketFd = -1;
        return 0;
    }

    const std::vector<std::string>& requests;
    std::vector<Connection> connections;
};

struct Cpus
{
    std::vector<int> server;
    std::vector<int> clients;
};

// The CPUs this process may use (as taskset set them), read before KeepTo narrows them.
inline std::vector<int> AllowedCpus()
{
    cpu_set_t allowed;
    sched_getaffinity(0, sizeof allowed, &allowed);
    std::vector<int> all;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed))
            all.push_back(cpu);
    return all;
}

// The server gets _serverCores of the last _reservedCores of _all, the clients all the others: the
// same client CPUs whatever the server's count, none shared with the server.
inline Cpus Split(const std::vector<int>& _all, int _serverCores, int _reservedCores)
{
    const auto& all = _all;
    const auto reserved = std::min<std::size_t>(static_cast<std::size_t>(_reservedCores), all.size() - 1);
    const auto serverCount = std::min<std::size_t>(static_cast<std::size_t>(_serverCores), reserved);
    Cpus cpus;
    cpus.clients.assign(all.begin(), all.end() - static_cast<std::ptrdiff_t>(reserved));
    cpus.server.assign(all.end() - static_cast<std::ptrdiff_t>(reserved),
                       all.end() - static_cast<std::ptrdiff_t>(reserved - serverCount));
    return cpus;
}

// "2-5,9" for the CPUs 2, 3, 4, 5 and 9, as taskset writes them.
inline std::string CpuList(const std::vector<int>& _cpus)
{
    std::string text;
    for (std::size_t i = 0; i < _cpus.size(); ++i)
    {
        std::size_t last = i;
        while (last + 1 < _cpus.size() && _cpus[last + 1] == _cpus[last] + 1)
            ++last;
        text += (text.empty() ? "" : ",") + std::to_string(_cpus[i]);
        if (last > i)
            text += "-" + std::to_string(_cpus[last]);
        i = last;
    }
    return text;
}

inline void KeepTo(const std::vector<int>& _cpus)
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
    std::int64_t answered = 0;  // in the measured time
    double serverCpuMicros = 0; // per answered request, when the servers' CPU time was given
    std::int64_t failed = 0;
    std::vector<double> latenciesMs; // sorted
};

inline double Percentile(const std::vector<double>& _sorted, double _fraction)
{
    return _sorted.empty()
               ? 0.0
               : _sorted[static_cast<std::size_t>(_fraction * static_cast<double>(_sorted.size() - 1))];
}

inline double Median(std::vector<double> _values)
{
    std::sort(_values.begin(), _values.end());
    return Percentile(_values, 0.5);
}

// The sign-in request of every one of _players existing players.
inline std::vector<std::string> SignInRequests(int _players)
{
    std::vector<std::string> requests;
    for (int player = 0; player < _players; ++player)
        requests.push_back(SignInRequest(player));
    return requests;
}

// Honest clients come from loopback addresses of their own, 128 an address, so that many of them stay
// under a server's connections-per-address cap as players on many machines do.
inline std::string ClientAddress(int _client)
{
    return "127.0.2." + std::to_string(1 + _client / 128);
}

// _clients connections, spread over the servers at _ports and over one load thread per CPU this
// process may use, signing in back to back for _duration after a warm-up; connection c signs in
// players c, c + _clients, ...
// _serverCpuSeconds, when given, reads the servers' CPU time: per request it tells what a request
// costs the server whatever else the machine runs.
inline Load SignIns(const std::vector<int>& _ports, int _clients, const std::vector<std::string>& _requests,
                    Clock::duration _duration, const std::function<double()>& _serverCpuSeconds = {})
{
    cpu_set_t allowed;
    sched_getaffinity(0, sizeof allowed, &allowed);
    const int threadCount = std::min(_clients, CPU_COUNT(&allowed));
    std::vector<ClientLoop> loops(static_cast<std::size_t>(threadCount), ClientLoop(_requests));
    for (int client = 0; client < _clients; ++client)
        loops[static_cast<std::size_t>(client % threadCount)].Add(
            _ports[static_cast<std::size_t>(client) % _ports.size()], ClientAddress(client),
            static_cast<std::size_t>(client), static_cast<std::size_t>(_clients));
    std::atomic<bool> measuring{false}, stop{false};
    std::vector<std::thread> threads;
    for (auto& loop : loops)
        threads.emplace_back([&] { loop.Run(stop, measuring); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // warm-up
    const double cpuAtStart = _serverCpuSeconds ? _serverCpuSeconds() : 0.0;
    measuring = true;
    const auto started = Clock::now();
    std::this_thread::sleep_for(_duration);
    measuring = false;
    const std::chrono::duration<double> elapsed = Clock::now() - started;
    const double cpu = _serverCpuSeconds ? _serverCpuSeconds() - cpuAtStart : 0.0;
    stop = true;
    for (auto& thread : threads)
        thread.join();
    Load load;
    for (const auto& loop : loops)
    {
        load.answered += loop.done;
        load.failed += loop.failed;
        load.latenciesMs.insert(load.latenciesMs.end(), loop.latenciesMs.begin(), loop.latenciesMs.end());
    }
    std::sort(load.latenciesMs.begin(), load.latenciesMs.end());
    load.perSecond = static_cast<double>(load.answered) / elapsed.count();
    load.serverCpuMicros = load.answered > 0 ? 1e6 * cpu / static_cast<double>(load.answered) : 0.0;
    return load;
}

// The server's own default thread count, as deployed.
inline std::vector<std::string> BackendArguments(const std::string& _database)
{
    return {"--port", "0", "--db", _database};
}

inline void RaiseDescriptorLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace Tessik::Backend
