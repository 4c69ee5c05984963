// GetLeaderboardAroundPlayer on a statistic of 1,000,000 players, around a player picked among all
// of them: on the SQLite storage directly, and through the game's embedded transport (ticket check
// and JSON included); a page of the ranking at a random depth; and, when redis-server is
// installed, the same question to Redis sorted sets on the same data (ZREVRANK + ZREVRANGE, on a
// throw-away server on a loopback port) as the baseline. Goal: the embedded transport's median
// within 2x of Redis's; the program exits 1 when it is missed.
#include "Percentiles.h"
#include "services/backend/client/EmbeddedTransport.h"
#include "services/backend/core/BackendService.h"
#include "services/backend/storage/TransactionMode.h"
#include "tests/support/RedisServer.h"

#include <filesystem>
#include <hiredis/hiredis.h>
#include <map>
#include <random>

using namespace Tessik::Backend;

namespace
{

constexpr int players = 1'000'000;
constexpr int batch = 20'000;
constexpr double redisGoal = 2.0;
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
                if (player == 0)
                    transaction->AddLogin(title, LoginKind::CustomId, "bench0", key);
                const double u = unit(random);
                const StatisticUpdate update{statistic, 0, static_cast<std::int32_t>(100'000 * u * u * u),
                                             StatisticAggregation::Last};
                transaction->UpdateStatistics(title, key, std::span(&update, 1));
                keys.push_back(key);
                values.push_back(update.value);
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
    std::vector<std::int32_t> values;
};

// Times one query per iteration; _query(random) picks its own random player or position.
template <typename Query> void TimeEach(benchmark::State& _state, Query&& _query)
{
    // Seeded anew for each run of a benchmark, which therefore asks for the same sequence of
    // players or positions.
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
                 // The transaction is a temporary that lives until the answer has been made, so
                 // beginning and ending it are part of the measured time.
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
                 // Gives a start from 0 to 999,999. Close to the end fewer than ten ranks remain:
                 // 999,995 leaves five.
                 const std::int64_t start = _random() % players;
                 return storage->Begin(TransactionMode::Read)->GetLeaderboard(title, statistic, 0, start, 10);
             });
}

void AroundPlayerThroughEmbeddedTransport(benchmark::State& _state)
{
    BackendSettings settings;
    settings.log = [](const std::string&) {};
    EmbeddedTransport transport(
        std::make_shared<BackendService>(Storage::Open(DataSet::Get().location), std::move(settings)));
    const std::string ticket = transport.Send(
        Operation::LoginWithCustomID, {{"TitleId", title}, {"CustomId", "bench0"}}, {})["SessionTicket"];
    nlohmann::json request = {{"StatisticName", statistic}, {"MaxResultsCount", 10}};
    TimeEach(_state,
             [&](std::mt19937& _random)
             {
                 request["PlayFabId"] = "bench" + std::to_string(_random() % players);
                 return transport.Send(Operation::GetLeaderboardAroundPlayer, request, ticket);
             });
}

// A connection to a throw-away redis-server, closed at exit.
class RedisBaseline
{
public:
    RedisBaseline()
    {
        if (server.Running())
            context = redisConnect("127.0.0.1", server.Port());
        if (context != nullptr && context->err != 0)
        {
            redisFree(context);
            context = nullptr;
        }
    }
    ~RedisBaseline()
    {
        if (context != nullptr)
            redisFree(context);
    }

    Tessik::Testing::RedisServer server;
    redisContext* context = nullptr;
};

// The same statistic as one sorted set. A tie ranks the older account first, as ours does: the
// score breaks ties by the key, older (smaller) ones scoring higher.
void AroundPlayerOnRedis(benchmark::State& _state)
{
    auto& data = DataSet::Get();
    RedisBaseline redis;
    if (redis.context == nullptr)
    {
        _state.SkipWithError("redis-server did not start");
        return;
    }
    const auto score = [&](std::size_t _index)
    {
        return static_cast<double>(data.values[_index]) * 4'194'304.0 +
               (4'194'303.0 - static_cast<double>(_index));
    };
    for (std::size_t first = 0; first < data.keys.size(); first += 1000)
    {
        for (std::size_t index = first; index < std::min(first + 1000, data.keys.size()); ++index)
            redisAppendCommand(redis.context, "ZADD wins %f %d", score(index), static_cast<int>(index));
        for (std::size_t index = first; index < std::min(first + 1000, data.keys.size()); ++index)
        {
            void* reply = nullptr;
            redisGetReply(redis.context, &reply);
            freeReplyObject(reply);
        }
    }
    TimeEach(_state,
             [&](std::mt19937& _random)
             {
                 const int player = static_cast<int>(_random() % data.keys.size());
                 auto* rank =
                     static_cast<redisReply*>(redisCommand(redis.context, "ZREVRANK wins %d", player));
                 const long long position = rank->integer;
                 freeReplyObject(rank);
                 auto* page = static_cast<redisReply*>(
                     redisCommand(redis.context, "ZREVRANGE wins %lld %lld WITHSCORES",
                                  std::max(0LL, position - 4), position + 5));
                 const std::size_t rows = page->elements;
                 freeReplyObject(page);
                 return rows;
             });
}

// Keeps each benchmark's median (p50_ms) to compare the transport with Redis.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& _runs) override
    {
        for (const auto& run : _runs)
            if (run.counters.count("p50_ms") != 0)
                medians[run.benchmark_name()] = run.counters.at("p50_ms");
        ConsoleReporter::ReportRuns(_runs);
    }

    std::map<std::string, double> medians;
};

} // namespace

BENCHMARK(AroundPlayerOnSqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeepPageOnSqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(AroundPlayerThroughEmbeddedTransport)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (Tessik::Testing::RedisServer::Installed())
        benchmark::RegisterBenchmark("AroundPlayerOnRedis", AroundPlayerOnRedis)
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.medians.find("AroundPlayerThroughEmbeddedTransport");
    const auto redis = reporter.medians.find("AroundPlayerOnRedis");
    if (ours == reporter.medians.end() || redis == reporter.medians.end())
    {
        std::printf("no comparison with Redis in this run (redis-server %s)\n",
                    Tessik::Testing::RedisServer::Installed() ? "failed or was filtered out"
                                                              : "is not installed");
        return 0;
    }
    const double ratio = ours->second / redis->second;
    std::printf("around a player among %d: embedded transport p50 %.3f ms, Redis p50 %.3f ms: %.2fx (goal <= "
                "%.1fx)\n",
                players, ours->second, redis->second, ratio, redisGoal);
    if (ratio > redisGoal)
    {
        std::printf("goal missed: within 2x of Redis sorted sets\n");
        return 1;
    }
    return 0;
}
