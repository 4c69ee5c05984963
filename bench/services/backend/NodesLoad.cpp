// Device-id sign-ins of existing players per second with one and with three tessik-backend nodes
// on one throw-away PostgreSQL server (the tests' fixture script), each node on two cores of its
// own, clients spread over the nodes as a load balancer would. Goal: three nodes >= 2.5x one.
// Exits 1 when the goal is missed; skips (exit 0) without PostgreSQL. Bounded: about 30 s.
#include "bench/services/backend/SignInClients.h"
#include "services/backend/core/BackendService.h"
#include "services/backend/core/Crypto.h"
#include "tests/services/backend/ServerProcess.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace Tessik::Backend;

namespace
{

constexpr int players = 5'000;
constexpr int coresPerNode = 2;
constexpr int clientsPerNode = 32;
constexpr auto measured = std::chrono::seconds(3);
constexpr double scalingGoal = 2.5;

// The fixture's server, stopped at exit.
class Postgres
{
public:
    Postgres()
        : state(std::filesystem::temp_directory_path() / ("tessik-nodes-bench-" + Crypto::RandomHex(6)))
    {
        if (std::system(
                ("'" + std::string(TESSIK_POSTGRES_FIXTURE) + "' start '" + state.string() + "' > /dev/null")
                    .c_str()) == 0)
            std::getline(std::ifstream(state / "uri"), uri);
    }
    ~Postgres()
    {
        std::system(("'" + std::string(TESSIK_POSTGRES_FIXTURE) + "' stop '" + state.string() + "'").c_str());
        std::filesystem::remove_all(state);
    }

    std::filesystem::path state;
    std::string uri;
};

double SignInsPerSecond(const std::string& _database, int _nodes, const std::vector<int>& _serverCpus)
{
    std::vector<std::unique_ptr<ServerProcess>> nodes;
    std::vector<int> ports;
    for (int node = 0; node < _nodes; ++node)
    {
        const auto first = _serverCpus.begin() + node * coresPerNode;
        nodes.push_back(std::make_unique<ServerProcess>(
            TESSIK_BACKEND_BINARY, std::vector<std::string>{"--port", "0", "--db", _database},
            std::vector<int>(first, first + coresPerNode)));
        ports.push_back(nodes.back()->Port());
    }
    const auto load = SignIns(ports, clientsPerNode * _nodes, SignInRequests(players), measured);
    if (load.failed > 0)
        std::printf("%lld sign-ins failed with %d node(s)\n", static_cast<long long>(load.failed), _nodes);
    return load.perSecond;
}

} // namespace

int main()
{
    RaiseDescriptorLimit();
    Postgres postgres;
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
    const auto cpus = Split(AllowedCpus(), 3 * coresPerNode, 3 * coresPerNode);
    if (cpus.server.size() < 3 * coresPerNode)
    {
        std::printf("fewer than %d CPUs for the nodes: skipped\n", 3 * coresPerNode);
        return 0;
    }
    KeepTo(cpus.clients);
    const double one = SignInsPerSecond(postgres.uri, 1, cpus.server);
    const double three = SignInsPerSecond(postgres.uri, 3, cpus.server);
    const double scaling = three / one;
    std::printf("sign-ins on one PostgreSQL: 1 node %.0f/s, 3 nodes %.0f/s: %.2fx (goal >= %.1fx)\n", one,
                three, scaling, scalingGoal);
    if (scaling < scalingGoal)
    {
        std::printf("goal missed: 3 nodes >= 2.5x one node\n");
        return 1;
    }
    return 0;
}
