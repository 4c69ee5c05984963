// Device-id sign-in of existing players over HTTP, the server pinned to one core.
#include "Percentiles.h"
#include "client/HttpTransport.h"
#include "core/BackendService.h"
#include "core/Crypto.h"

#include <csignal>
#include <filesystem>
#include <poll.h>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Tessik::Backend;

namespace
{

// Fills a temporary database with players in this process, then starts the backend as a child
// process on that file and lets four client threads sign in against it. PinnedServer forks the
// child, gives it one CPU, reads its address from its error output and stops it when destroyed.
// The order matters: the service that fills the database is gone before the server starts, and the
// server is gone before the folder is removed.
constexpr int players = 2000;
constexpr int clientThreads = 4;
// One iteration makes 4 x 1,000 logins over 2,000 ids, so each id signs in twice: threads 0 and 2
// share the first thousand, threads 1 and 3 the second.
constexpr int loginsPerThread = 1000;
// With CreateAccount false a timed login asks for an existing player. The set-up copies this
// request and turns the flag on.
const nlohmann::json titleRequest = {{"TitleId", "A1B2"}, {"CreateAccount", false}};

std::string DeviceId(int _player)
{
    return "bench-device-" + std::to_string(_player);
}

// The server process, on the last CPU this process may use; the clients keep to the others.
class PinnedServer
{
public:
    explicit PinnedServer(const std::string& _database)
    {
        cpu_set_t allowed;
        sched_getaffinity(0, sizeof allowed, &allowed);
        int serverCpu = -1;
        // Keeps the highest CPU found: with 0, 1 and 3 allowed the server gets 3.
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &allowed))
                serverCpu = cpu;
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            throw std::runtime_error("pipe failed");
        pid = fork();
        if (pid == 0)
        {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(serverCpu, &one);
            // The affinity survives execl, so the server's threads start with this one CPU.
            sched_setaffinity(0, sizeof one, &one);
            dup2(pipeEnds[1], STDERR_FILENO);
            close(pipeEnds[0]);
            // Port 0 lets the system choose a free port. The parent learns it from the error
            // output, which now goes into the pipe.
            execl(TESSIK_BACKEND_BINARY, "tessik-backend", "--port", "0", "--threads", "8", "--db",
                  _database.c_str(), nullptr);
            // Reached only if execl fails. _exit ends the child without running the parent's exit
            // handlers or flushing its copied buffers.
            _exit(127);
        }
        // While the parent held a write end, read could not report end of file after the server's
        // exit.
        close(pipeEnds[1]);
        output = pipeEnds[0];
        // Client threads inherit this mask from the thread that creates them. With a single CPU
        // there is nothing to split, and both sides share it.
        if (CPU_COUNT(&allowed) > 1)
        {
            CPU_CLR(serverCpu, &allowed);
            sched_setaffinity(0, sizeof allowed, &allowed);
        }
        std::string text;
        const std::string marker = "127.0.0.1:";
        // Waits for the newline after the marker, not just for the marker, because a read may end
        // in the middle of the port number. Until the marker appears the search starts at the end
        // of the text and finds nothing.
        while (text.find('\n', text.find(marker) == std::string::npos ? text.size() : text.find(marker)) ==
               std::string::npos)
        {
            pollfd ready{output, POLLIN, 0};
            char buffer[256];
            // The ten seconds apply to each wait for more output, not to the whole start.
            if (poll(&ready, 1, 10'000) <= 0)
                throw std::runtime_error("tessik-backend did not start: " + text);
            const ssize_t got = read(output, buffer, sizeof buffer);
            if (got <= 0)
                throw std::runtime_error("tessik-backend exited: " + text);
            text.append(buffer, static_cast<std::size_t>(got));
        }
        address = "http://" +
                  text.substr(text.find(marker), text.find('\n', text.find(marker)) - text.find(marker));
    }

    ~PinnedServer()
    {
        // The pipe stays open until the server has ended, so what it writes while stopping still
        // has a reader.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        close(output);
    }

    std::string address;

private:
    pid_t pid = -1;
    int output = -1;
};

void SignInOverHttp(benchmark::State& _state)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("tessik-signin-bench-" + Crypto::RandomHex(6));
    std::filesystem::create_directories(folder);
    const std::string database = "sqlite:" + (folder / "backend.db").string();
    {
        BackendService service(Storage::Open(database), {});
        for (int player = 0; player < players; ++player)
        {
            auto request = titleRequest;
            request["AndroidDeviceId"] = DeviceId(player);
            request["CreateAccount"] = true;
            service.Call(Operation::LoginWithAndroidDeviceID, request, {});
        }
    }
    {
        PinnedServer server(database);
        Percentiles latencies;
        std::int64_t logins = 0;
        for (auto _ : _state)
        {
            // One collector per thread, all created before the threads start, so adding a sample
            // needs no lock.
            std::vector<Percentiles> perThread(clientThreads);
            std::vector<std::thread> clients;
            for (int thread = 0; thread < clientThreads; ++thread)
                clients.emplace_back(
                    [&, thread]
                    {
                        HttpTransport transport(server.address);
                        auto request = titleRequest;
                        for (int i = 0; i < loginsPerThread; ++i)
                        {
                            request["AndroidDeviceId"] = DeviceId((thread * loginsPerThread + i) % players);
                            const auto started = std::chrono::steady_clock::now();
                            transport.Send(Operation::LoginWithAndroidDeviceID, request, {});
                            perThread[static_cast<std::size_t>(thread)].Add(std::chrono::steady_clock::now() -
                                                                            started);
                        }
                    });
            for (auto& client : clients)
                client.join();
            for (const auto& samples : perThread)
                latencies.Add(samples);
            logins += clientThreads * loginsPerThread;
        }
        // kIsRate divides by the measured time, which UseRealTime makes wall time: 12,000 logins
        // in 6 seconds read 2,000.
        _state.counters["logins_per_s"] =
            benchmark::Counter(static_cast<double>(logins), benchmark::Counter::kIsRate);
        latencies.Report(_state);
    }
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(SignInOverHttp)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_MAIN();
