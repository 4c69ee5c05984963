// Device-id sign-ins of existing players per second with one and with three tessik-backend nodes
// on one throw-away PostgreSQL server (the tests' fixture script), each node on two CPUs of its
// own, PostgreSQL on four others and the clients on the rest, spread over the nodes as a load
// balancer would. Goal: three nodes >= 2.5x one.
// Exits 1 when the goal is missed; skips (exit 0) without PostgreSQL. Bounded: about 30 s.
#include "bench/services/backend/SignInClients.h"
#include "services/backend/core/BackendService.h"
#include "services/backend/core/Crypto.h"
#include "tests/services/backend/ServerProcess.h"
#include "tests/support/ProcessCpu.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace Tessik::Backend;

namespace
{

constexpr int players = 5'000;
constexpr int coresPerNode = 2;
constexpr int postgresCores = 4;
constexpr int clientsPerNode = 32;
constexpr auto measured = std::chrono::seconds(3);
// One run of each is at the mercy of one preempted process: runs alternate and medians compare.
constexpr int rounds = 3;
constexpr double scalingGoal = 2.5;

// The fixture's server, stopped at exit.
class Postgres
{
public:
    // On _cpus (taskset's list).
    explicit Postgres(const std::string& _cpus)
        : state(std::filesystem::temp_directory_path() / ("tessik-nodes-bench-" + Crypto::RandomHex(6)))
    {
        if (std::system(("taskset -c " + _cpus + " '" + std::string(TESSIK_POSTGRES_FIXTURE) + "' start '" +
                         state.string() + "' > /dev/null")
                            .c_str()) == 0)
            std::getline(std::ifstream(state / "uri"), uri);
    }
    ~Postgres()
    {
        std::system(("'" + std::string(TESSIK_POSTGRES_FIXTURE) + "' stop '" + state.string() + "'").c_str());
        std::filesystem::remove_all(state);
    }

    // CPU time of the server and every process it started so far (its backends, WAL writer, ...).
    double CpuSeconds() const
    {
        std::ifstream cluster(state / "cluster");
        std::string folder;
        std::getline(cluster, folder);
        pid_t postmaster = 0;
        std::ifstream(folder + "/data/postmaster.pid") >> postmaster;
        double seconds = Tessik::Testing::ProcessCpuSeconds(postmaster);
        for (const auto& entry : std::filesystem::directory_iterator("/proc"))
        {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") == std::string::npos && ParentOf(name) == postmaster)
                seconds += Tessik::Testing::ProcessCpuSeconds(std::stoi(name));
        }
        return seconds;
    }

    std::filesystem::path state;
    std::string uri;

private:
    static pid_t ParentOf(const std::string& _pid)
    {
        std::ifstream stat("/proc/" + _pid + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const std::size_t command = text.rfind(')');
        if (command == std::string::npos)
            return 0;
        // After the command name: the state, then the parent's pid.
        return std::atoi(text.c_str() + text.find(' ', command + 2) + 1);
    }
};

// CPU seconds each side of a run has used so far.
struct Costs
{
    double nodes = 0;
    double postgres = 0;
    double clients = 0;
};

double SignInsPerSecond(const Postgres& _postgres, int _nodes, const std::vector<int>& _serverCpus)
{
    std::vector<std::unique_ptr<ServerProcess>> nodes;
    std::vector<int> ports;
    for (int node = 0; node < _nodes; ++node)
    {
        const auto first = _serverCpus.begin() + node * coresPerNode;
        nodes.push_back(std::make_unique<ServerProcess>(
            TESSIK_BACKEND_BINARY, std::vector<std::string>{"--port", "0", "--db", _postgres.uri},
            std::vector<int>(first, first + coresPerNode)));
        ports.push_back(nodes.back()->Port());
    }
    // Read at the start and at the end of the measured time: the nodes', PostgreSQL's and this
    // process's (the load generator's) CPU time.
    std::vector<Costs> clocks;
    const auto cpuSeconds = [&]
    {
        Costs& now = clocks.emplace_back();
        for (const auto& node : nodes)
            now.nodes += node->CpuSeconds();
        now.postgres = _postgres.CpuSeconds();
        now.clients = Tessik::Testing::ProcessCpuSeconds(getpid());
        return now.nodes;
    };
    const auto load = SignIns(ports, clientsPerNode * _nodes, SignInRequests(players), measured, cpuSeconds);
    if (load.failed > 0)
        std::printf("%lld sign-ins failed with %d node(s)\n", static_cast<long long>(load.failed), _nodes);
    const auto microsPerSignIn = [&](double _seconds)
    { return load.answered > 0 ? 1e6 * _seconds / static_cast<double>(load.answered) : 0.0; };
    std::printf(
        "%d node(s): %.0f/s; CPU per sign-in: nodes %.1f us, PostgreSQL %.1f us, load generator %.1f us\n",
        _nodes, load.perSecond, load.serverCpuMicros,
        microsPerSignIn(clocks[1].postgres - clocks[0].postgres),
        microsPerSignIn(clocks[1].clients - clocks[0].clients));
    return load.perSecond;
}

} // namespace

int main()
{
    RaiseDescriptorLimit();
    const auto all = AllowedCpus();
    const auto cpus = Split(all, 3 * coresPerNode, 3 * coresPerNode);
    if (cpus.server.size() < 3 * coresPerNode || cpus.clients.size() < postgresCores + 2)
    {
        std::printf("fewer than %d CPUs: skipped\n", 3 * coresPerNode + postgresCores + 2);
        return 0;
    }
    const std::vector<int> postgresCpus(cpus.clients.end() - postgresCores, cpus.clients.end());
    const std::vector<int> clientCpus(cpus.clients.begin(), cpus.clients.end() - postgresCores);
    Postgres postgres(CpuList(postgresCpus));
    if (postgres.uri.empty())
    {
        std::printf("no PostgreSQL server could be started: skipped\n");
        return 0;
    }
    {
        BackendSettings settings;
        settings.log = [](const std::string&) {};
        BackendService service(Storage::Open(postgres.uri), std::move(settings));
        for (int player = 0; player < players; ++player)
            service.Call(
                Operation::LoginWithAndroidDeviceID,
                {{"TitleId", "A1B2"}, {"AndroidDeviceId", DeviceId(player)}, {"CreateAccount", true}}, {});
    }
    KeepTo(clientCpus);
    std::printf("nodes on CPUs %s (%d each), PostgreSQL on CPUs %s, load generator on CPUs %s\n",
                CpuList(cpus.server).c_str(), coresPerNode, CpuList(postgresCpus).c_str(),
                CpuList(clientCpus).c_str());
    std::vector<double> ones;
    std::vector<double> threes;
    for (int round = 0; round < rounds; ++round)
    {
        ones.push_back(SignInsPerSecond(postgres, 1, cpus.server));
        threes.push_back(SignInsPerSecond(postgres, 3, cpus.server));
    }
    const double one = Median(ones);
    const double three = Median(threes);
    const double scaling = three / one;
    std::printf("sign-ins on one PostgreSQL, medians of %d runs: 1 node %.0f/s, 3 nodes %.0f/s: %.2fx (goal "
                ">= %.1fx)\n",
                rounds, one, three, scaling, scalingGoal);
    if (scaling < scalingGoal)
    {
        std::printf("goal missed: 3 nodes >= 2.5x one node\n");
        return 1;
    }
    return 0;
}
