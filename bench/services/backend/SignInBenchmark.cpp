// Device-id sign-in of existing players over HTTP, the server pinned to one core.
#include "Percentiles.h"
#include "services/backend/client/HttpTransport.h"
#include "services/backend/core/BackendService.h"
#include "services/backend/core/Crypto.h"
#include "tests/services/backend/ServerProcess.h"

#include <filesystem>
#include <sched.h>
#include <string>
#include <thread>

using namespace Tessik::Backend;

namespace
{

// Measures sign-in rate and latency against a separate server process that works on a temporary
// SQLite database. SignInOverHttp first creates the players in-process, then starts the server,
// and in each iteration lets several client threads sign in back to back. Each thread collects its
// own latencies, which are merged once all have joined. The seeding must come first, since the
// measured requests do not ask for accounts to be created.
constexpr int players = 2000;
constexpr int clientThreads = 4;
constexpr int loginsPerThread = 1000;
const nlohmann::json titleRequest = {{"TitleId", "A1B2"}, {"CreateAccount", false}};

std::string DeviceId(int _player)
{
    return "bench-device-" + std::to_string(_player);
}

// The server's one CPU: the last this process may use; the clients keep to the others.
int ServerCpu()
{
    cpu_set_t allowed;
    sched_getaffinity(0, sizeof allowed, &allowed);
    int serverCpu = -1;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed))
            serverCpu = cpu;
    // With CPUs 0 to 7 allowed, the server gets 7 and the clients keep 0 to 6. With a single CPU
    // the mask stays as it is and both sides share it.
    if (CPU_COUNT(&allowed) > 1)
    {
        CPU_CLR(serverCpu, &allowed);
        // Applies to the calling thread; client threads started later inherit the narrowed mask.
        sched_setaffinity(0, sizeof allowed, &allowed);
    }
    return serverCpu;
}

void SignInOverHttp(benchmark::State& _state)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("tessik-signin-bench-" + Crypto::RandomHex(6));
    std::filesystem::create_directories(folder);
    const std::string database = "sqlite:" + (folder / "backend.db").string();
    {
        // The block ends the service's lifetime before the server process opens the same database.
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
        ServerProcess server(TESSIK_BACKEND_BINARY, database, ServerCpu());
        Percentiles latencies;
        std::int64_t logins = 0;
        for (auto _ : _state)
        {
            // One collector per thread, so recording a sample needs no lock inside the timed loop.
            std::vector<Percentiles> perThread(clientThreads);
            std::vector<std::thread> clients;
            for (int thread = 0; thread < clientThreads; ++thread)
                clients.emplace_back(
                    [&, thread]
                    {
                        HttpTransport transport(server.Address());
                        auto request = titleRequest;
                        for (int i = 0; i < loginsPerThread; ++i)
                        {
                            // Thread 1 starts at player 1000, while thread 2 starts at 2000 % 2000
                            // = 0 and repeats thread 0's players: an iteration signs in each
                            // player twice.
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
            // Adds 4 * 1000 = 4000 per iteration.
            logins += clientThreads * loginsPerThread;
        }
        _state.counters["logins_per_s"] =
            benchmark::Counter(static_cast<double>(logins), benchmark::Counter::kIsRate);
        latencies.Report(_state);
    }
    // Runs after the block above has destroyed the server object, whose database lies in this
    // folder.
    std::filesystem::remove_all(folder);
}

} // namespace

// Wall-clock time is the base of the rate: the main thread mostly waits in join, so its own CPU
// time would say little about the load.
BENCHMARK(SignInOverHttp)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_MAIN();
