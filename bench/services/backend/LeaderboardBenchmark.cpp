// GetLeaderboardAroundPlayer on a statistic of 1,000,000 players: on the SQLite storage directly,
// and through the game's embedded transport (ticket check and JSON included); and a page of the
// ranking at a random depth.
#include "Percentiles.h"
#include "services/backend/client/EmbeddedTransport.h"
#include "services/backend/core/BackendService.h"
#include "services/backend/storage/TransactionMode.h"

#include <filesystem>
#include <random>

using namespace Tessik::Backend;

namespace
{

constexpr int players = 1'000'000;
constexpr int batch = 20'000;
constexpr int signedInSample = 1000; // every 1000th player can sign in with a custom id
const std::string title = "A1B2";
const std::string statistic = "wins";

// Built once per run in a temporary file. Many low scores, few high ones, as in a real game.
class DataSet
{
public:
    DataSet()
    {
        folder = std::filesystem::temp_directory_path() / "tessik-leaderboard-bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        location = "sqlite:" + (folder / "backend.db").string();
        auto storage = Storage::Open(location);
        std::mt19937 random(42);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (int first = 0; first < players; first += batch)
        {
            auto transaction = storage->Begin(TransactionMode::Write);
            for (int player = first; player < first + batch; ++player)
            {
                const auto key = transaction->CreatePlayer(title, "bench" + std::to_string(player), 0);
                if (player % (players / signedInSample) == 0)
                    transaction->AddLogin(title, LoginKind::CustomId, "bench" + std::to_string(player), key);
                const double u = unit(random);
                const StatisticUpdate update{statistic, 0, static_cast<std::int32_t>(100'000 * u * u * u),
                                             StatisticAggregation::Last};
                transaction->UpdateStatistics(title, key, std::span(&update, 1));
                keys.push_back(key);
            }
            transaction->Commit();
        }
    }
    ~DataSet() { std::filesystem::remove_all(folder); }

    static DataSet& Get()
    {
        static DataSet dataSet;
        return dataSet;
    }

    std::filesystem::path folder;
    std::string location;
    std::vector<PlayerKey> keys;
};

// Times one query per iteration; _query(random) picks its own random player or position.
template <typename Query> void TimeEach(benchmark::State& _state, Query&& _query)
{
    std::mt19937 random(1);
    Percentiles latencies;
    for (auto _ : _state)
    {
        const auto started = std::chrono::steady_clock::now();
        auto answer = _query(random);
        latencies.Add(std::chrono::steady_clock::now() - started);
        benchmark::DoNotOptimize(answer);
    }
    latencies.Report(_state);
}

void AroundPlayerOnSqlite(benchmark::State& _state)
{
    auto& data = DataSet::Get();
    auto storage = Storage::Open(data.location);
    TimeEach(_state,
             [&](std::mt19937& _random)
             {
                 const auto player = data.keys[_random() % data.keys.size()];
                 return storage->Begin(TransactionMode::Read)
                     ->GetLeaderboardAroundPlayer(title, statistic, 0, player, 10);
             });
}

void DeepPageOnSqlite(benchmark::State& _state)
{
    auto storage = Storage::Open(DataSet::Get().location);
    TimeEach(_state,
             [&](std::mt19937& _random)
             {
                 const std::int64_t start = _random() % players;
                 return storage->Begin(TransactionMode::Read)->GetLeaderboard(title, statistic, 0, start, 10);
             });
}

void AroundPlayerThroughEmbeddedTransport(benchmark::State& _state)
{
    EmbeddedTransport transport(
        std::make_shared<BackendService>(Storage::Open(DataSet::Get().location), BackendSettings{}));
    std::vector<std::string> tickets;
    for (int player = 0; player < players; player += players / signedInSample)
        tickets.push_back(transport.Send(Operation::LoginWithCustomID,
                                         {{"TitleId", title}, {"CustomId", "bench" + std::to_string(player)}},
                                         {})["SessionTicket"]);
    const nlohmann::json request = {{"StatisticName", statistic}, {"MaxResultsCount", 10}};
    TimeEach(_state,
             [&](std::mt19937& _random)
             {
                 return transport.Send(Operation::GetLeaderboardAroundPlayer, request,
                                       tickets[_random() % tickets.size()]);
             });
}

} // namespace

BENCHMARK(AroundPlayerOnSqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeepPageOnSqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(AroundPlayerThroughEmbeddedTransport)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
