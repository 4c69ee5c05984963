// Speed and memory of the computer opponent: scoring, generation per core and on two cores
// against the machine's memory-write bandwidth, the 3x3 first placement, the main thread's frames
// during a 5x5 decision, the perfect table.

#include "bench/runtime/support/BenchGoals.h"
#include "game/Engine/AI/AICancellationTimers.h"
#include "game/Engine/AI/AIComputerPlayer.h"
#include "game/Engine/AI/AIMinMaxDeployPhaseGenerator.h"
#include "game/Engine/AI/AIMinMaxNodeScoring.h"
#include "game/Engine/AI/AIPublishedResult.h"
#include "game/Engine/AI/AITileSelection.h"
#include "game/Engine/AI/AIWorkerPool.h"
#include "game/Engine/AI/Perfect/PerfectPlayer.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fmt/format.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_for.h>
#include <random>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using namespace Quorvel::Game::Tessik::Engine;
using Clock = std::chrono::steady_clock;

// Boards of up to five pieces a side on 5 x 5, as the deploy tree meets them.
std::vector<AIBoardState> RandomBoards(const BoardGeometry& _geometry, int _count)
{
    std::mt19937 random(17);
    std::vector<AIBoardState> boards;
    for (int i = 0; i < _count; ++i)
    {
        AIBoardState board;
        const int pieces = static_cast<int>(random() % 11);
        for (int p = 0; p < pieces; ++p)
        {
            const int cell = static_cast<int>(random() % static_cast<unsigned>(_geometry.CellCount()));
            if (board.ColorAt(cell) == GamePieceColor::Black)
            {
                board = board.With(cell, p % 2 == 0 ? GamePieceColor::Green : GamePieceColor::Red);
            }
        }
        boards.push_back(board);
    }
    return boards;
}

void BM_ScoreNode5x5(benchmark::State& _state)
{
    const auto geometry = BoardGeometry::Create({5, 5});
    const auto boards = RandomBoards(*geometry, 4096);
    const AIMinMaxScoreValues values;
    std::size_t i = 0;
    for (auto _ : _state)
    {
        const auto score =
            AIMinMaxNodeScoring::ScoreBoard(*geometry, values, 4, boards[i++ & 4095], GamePieceColor::Green);
        benchmark::DoNotOptimize(score);
    }
}
BENCHMARK(BM_ScoreNode5x5);

// Bytes per second that the machine's cores can write with a plain store loop (as many
// threads as the generation below uses).
double WriteBandwidth(int _threads)
{
    constexpr std::size_t Bytes = std::size_t{512} << 20;
    std::vector<char> buffer(Bytes);
    std::memset(buffer.data(), 1, Bytes); // fault the pages in first
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism,
                                      static_cast<std::size_t>(_threads));
    const auto start = Clock::now();
    tbb::parallel_for(0, _threads,
                      [&](int _part)
                      {
                          const std::size_t part = Bytes / static_cast<std::size_t>(_threads);
                          std::memset(buffer.data() + part * static_cast<std::size_t>(_part), 2, part);
                      });
    benchmark::DoNotOptimize(buffer.data());
    return static_cast<double>(Bytes) / std::chrono::duration<double>(Clock::now() - start).count();
}

long ResidentBytes()
{
    long pages = 0;
    long resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm != nullptr)
    {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
        {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGE_SIZE);
}

// The 5 x 5 deploy tree after the first piece (ten pieces to place) with the game's settings: it
// grows to the byte cap of a tree, as every 5 x 5 deploy decision does. Per thread count: a cold
// tree (spare chunks handed back to the system first, as in a fresh process without the seat's
// pre-fault), reported; the seat's pre-fault from a fresh pool, timed (the person's first move
// leaves it that long); the first decision's tree after it; then warm trees, as a game's later
// decisions. Each tree is built in the computer's own pool, on its lowered threads, as a decision
// builds it. Goal: the first decision's tree within 1.2x of a warm one's time.
void BM_DeployGeneration5x5(benchmark::State& _state)
{
    const int threads = static_cast<int>(_state.range(0));
    const auto geometry = BoardGeometry::Create({5, 5});
    const AIMinMaxDeployPhaseGenerator generator({geometry, 4, {}});
    const double bandwidth = WriteBandwidth(threads);
    const tbb::global_control control(tbb::global_control::max_allowed_parallelism,
                                      static_cast<std::size_t>(threads));
    struct Tree
    {
        int nodes = 0;
        double seconds = 0;
        long residentGrowth = 0;
    };
    const auto generate = [&]
    {
        Tree measured;
        AIWorkerPool::Enqueue(
            [&]
            {
                AIWorkerPool::RunInPool(
                    [&]
                    {
                        AIMinMaxNodeArena arena(AISettings{}.maxTreeBytes);
                        AIMinMaxBoardGameStateNode* root =
                            arena.New(nullptr, 0, {12, GamePieceColor::Red}, {0, 1u << 12});
                        const CancellationToken token;
                        const int before = AIMinMaxBoardGameStateNode::InstanceCount();
                        const long residentBefore = ResidentBytes();
                        const auto start = Clock::now();
                        generator.GenerateStates(arena, root, root->cell, GamePieceColor::Green, 9, 20,
                                                 token);
                        measured.seconds = std::chrono::duration<double>(Clock::now() - start).count();
                        measured.nodes = AIMinMaxBoardGameStateNode::InstanceCount() - before;
                        measured.residentGrowth = ResidentBytes() - residentBefore;
                    });
            });
        AIWorkerPool::WaitIdle();
        return measured;
    };
    // Untimed by the framework: the cold tree and the seat's pre-fault, each from a fresh pool.
    AIMinMaxNodeArena::ReleaseSpareChunks();
    const Tree cold = generate();
    AIMinMaxNodeArena::ReleaseSpareChunks();
    const auto prefaultStart = Clock::now();
    AIWorkerPool::Enqueue(
        [] {
            AIWorkerPool::RunInPool([]
                                    { AIMinMaxNodeArena::PrefaultSpareChunks(AISettings{}.maxTreeBytes); });
        });
    AIWorkerPool::WaitIdle();
    const double prefaultSeconds = std::chrono::duration<double>(Clock::now() - prefaultStart).count();
    Tree firstDecision;
    std::int64_t warmNodes = 0;
    double warmSeconds = 0;
    bool first = true;
    for (auto _ : _state)
    {
        const Tree tree = generate();
        if (first)
        {
            firstDecision = tree;
            first = false;
            continue;
        }
        warmNodes += tree.nodes;
        warmSeconds += tree.seconds;
    }
    const double warmNodesPerSecond = static_cast<double>(warmNodes) / warmSeconds;
    const double coldNodesPerSecond = cold.nodes / cold.seconds;
    const double warmTreeSeconds = warmSeconds / static_cast<double>(_state.iterations() - 1);
    const double residentPerNode = static_cast<double>(cold.residentGrowth) / cold.nodes;
    _state.counters["cold_tree_ms"] = cold.seconds * 1000.0;
    _state.counters["prefault_ms"] = prefaultSeconds * 1000.0;
    _state.counters["first_decision_tree_ms"] = firstDecision.seconds * 1000.0;
    _state.counters["warm_tree_ms"] = warmTreeSeconds * 1000.0;
    _state.counters["cold_nodes_per_s"] = coldNodesPerSecond;
    _state.counters["warm_nodes_per_s"] = warmNodesPerSecond;
    _state.counters["warm_nodes_per_s_per_core"] = warmNodesPerSecond / threads;
    _state.counters["resident_bytes_per_node"] = residentPerNode;
    _state.counters["write_bandwidth_bytes_per_s"] = bandwidth;
    _state.counters["share_of_bandwidth"] = warmNodesPerSecond * residentPerNode / bandwidth;
    BenchGoals::Check(firstDecision.seconds <= 1.2 * warmTreeSeconds,
                      fmt::format("{} threads: first decision's tree {:.0f} ms <= 1.2 x warm {:.0f} ms",
                                  threads, firstDecision.seconds * 1000.0, warmTreeSeconds * 1000.0));
}
BENCHMARK(BM_DeployGeneration5x5)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

AIBoardSnapshot ThreeByThreeAfterFirstPiece(const std::shared_ptr<const BoardGeometry>& _geometry)
{
    AIBoardSnapshot snapshot;
    snapshot.geometry = _geometry;
    snapshot.players = {
        {{0, AIBoardSnapshot::NotOnBoard, AIBoardSnapshot::NotOnBoard}},
        {{AIBoardSnapshot::NotOnBoard, AIBoardSnapshot::NotOnBoard, AIBoardSnapshot::NotOnBoard}}};
    snapshot.aiPlayer = 1;
    snapshot.previousPlayer = 0;
    snapshot.previousPlayerLastPlayedCell = 0;
    return snapshot;
}

// The computer's whole first placement on 3 x 3 after the opponent's first piece (about 200k
// nodes), on two cores: piece routine, point routine, generation and both searches.
void BM_FirstPlacement3x3TwoCores(benchmark::State& _state)
{
    const tbb::global_control control(tbb::global_control::max_allowed_parallelism, 2);
    const auto geometry = BoardGeometry::Create({3, 3});
    const auto snapshot = ThreeByThreeAfterFirstPiece(geometry);
    AIComputerPlayer computer({}, 1, std::make_shared<AISimulatedClock>(std::chrono::microseconds(50)));
    int nodes = 0;
    for (auto _ : _state)
    {
        const int before = AIMinMaxBoardGameStateNode::InstanceCount();
        benchmark::DoNotOptimize(computer.Decide(snapshot, true));
        nodes = AIMinMaxBoardGameStateNode::InstanceCount() - before;
    }
    _state.counters["nodes"] = nodes;
    AIWorkerPool::WaitIdle();
}
BENCHMARK(BM_FirstPlacement3x3TwoCores)->Unit(benchmark::kMillisecond)->UseRealTime();

// The main thread's frames while a 5 x 5 deploy decision runs into its time-out: each frame polls
// the published result and then sleeps 1 ms (a headless frame's own work is far less). Run it
// pinned to two cores (taskset -c 0,1) to see the frame loop compete with the workers.
void BM_LongestFrameDuring5x5Decision(benchmark::State& _state)
{
    const auto geometry = BoardGeometry::Create({5, 5});
    AIBoardSnapshot snapshot;
    snapshot.geometry = geometry;
    snapshot.winRowCount = 4;
    snapshot.gamePiecesPerPlayer = 5;
    snapshot.players = {{{12, -1, -1, -1, -1}}, {{-1, -1, -1, -1, -1}}};
    snapshot.aiPlayer = 1;
    snapshot.previousPlayer = 0;
    snapshot.previousPlayerLastPlayedCell = 12;
    const AISettings settings; // the game's: 10 s time-out, the tree's byte cap ends the search first
    std::chrono::nanoseconds longest{0};
    for (auto _ : _state)
    {
        const AIDecisionContext context{snapshot, settings, {}, {}};
        const CancellationToken token;
        AICancellationTimers::CancelAfter(token, std::chrono::milliseconds(settings.timeout));
        const auto result = AIPublishedResult<int>::Start(
            [context]
            {
                std::mt19937 random(1);
                return std::optional(AITileSelection::SelectGameTileDeployPhase(context, random));
            });
        auto frameStart = Clock::now();
        while (!result.IsReady() && !token.IsCancellationRequested())
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto now = Clock::now();
            longest =
                std::max(longest, std::chrono::duration_cast<std::chrono::nanoseconds>(now - frameStart));
            frameStart = now;
        }
        AIWorkerPool::WaitIdle();
    }
    _state.counters["longest_frame_ms"] = std::chrono::duration<double, std::milli>(longest).count();
}
BENCHMARK(BM_LongestFrameDuring5x5Decision)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_PerfectTable3x3(benchmark::State& _state)
{
    const auto geometry = BoardGeometry::Create({3, 3});
    for (auto _ : _state)
    {
        benchmark::DoNotOptimize(PerfectPlayer::Build(geometry, 3, 3));
    }
}
BENCHMARK(BM_PerfectTable3x3)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return BenchGoals::Main(argc, argv);
}
