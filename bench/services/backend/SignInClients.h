#pragma once
// What the sign-in benchmarks share: sign-in requests of existing players as the game sends them,
// a keep-alive client that reads whole answers, timed load over several servers, and CPU placement.
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <string>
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
inline Cpus Split(int _serverCores)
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
    std::int64_t failed = 0;
    std::vector<double> latenciesMs; // sorted
};

inline double Percentile(const std::vector<double>& _sorted, double _fraction)
{
    return _sorted.empty()
               ? 0.0
               : _sorted[static_cast<std::size_t>(_fraction * static_cast<double>(_sorted.size() - 1))];
}

// _clients connections, spread over the servers at _ports, signing in back to back for _duration
// after a warm-up; each signs in its own share of the _players existing players.
inline Load SignIns(const std::vector<int>& _ports, int _clients, int _players, Clock::duration _duration)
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
                Client connection(_ports[index % _ports.size()]);
                latencies[index].reserve(200'000);
                for (int i = client; !stop; i += _clients)
                {
                    const auto request = SignInRequest(i % _players);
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
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // warm-up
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
