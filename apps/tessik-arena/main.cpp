// tessik-arena: headless rounds between two opponents on the pure rules, alternating who starts.

#include "ArenaJudge.h"
#include "ArenaOptions.h"
#include "ArenaReport.h"
#include "game/Engine/AI/AIMinMaxNodeArena.h"
#include "game/Engine/AI/AIWorkerPool.h"
#include "game/Engine/AI/Play/PlayOpponents.h"
#include "game/Engine/AI/Play/PlayRound.h"

#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{
using namespace Quorvel::Game::Tessik::Engine;
using TessikArena::ArenaOptions;

std::unique_ptr<IPlayOpponent> MakeOpponent(const std::string& _name, const ArenaOptions& _options,
                                            const std::shared_ptr<const BoardGeometry>& _geometry,
                                            std::uint32_t _seed,
                                            const std::shared_ptr<AISimulatedClock>& _clock)
{
    if (_name == "random")
    {
        return std::make_unique<RandomPlayOpponent>(_seed);
    }
    AISettings settings;
    settings.minMaxDepth = _options.depth;
    settings.timeout = _options.timeoutMs;
    const AIDifficulty difficulty = _name == "easy"      ? AIDifficulty::Easy
                                    : _name == "hard"    ? AIDifficulty::Hard
                                    : _name == "perfect" ? AIDifficulty::Perfect
                                                         : AIDifficulty::Normal;
    if (difficulty == AIDifficulty::Normal && _geometry->CellCount() > 9)
    {
        // As the game's seat does when it is created: the first tree then costs what later ones do.
        AIMinMaxNodeArena::PrefaultSpareChunks(settings.maxTreeBytes);
    }
    return MakePlayOpponent(difficulty, _geometry, _options.piecesPerPlayer, _options.winRowCount, settings,
                            _seed, _clock);
}

// The process's own high-water mark (VmHWM): getrusage's figure also counts the memory of the
// process that started this one when it was spawned without a copy of its own.
long PeakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind("VmHWM:", 0) == 0)
        {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

int Run(const ArenaOptions& _options)
{
    const auto geometry = BoardGeometry::Create({_options.boardSide, _options.boardSide});
    const std::uint32_t seed =
        _options.seeded
            ? _options.seed
            : static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Both computers' time-outs and every decision time run on one simulated clock, which skips
    // the waits that real time would sit out.
    const auto clock = std::make_shared<AISimulatedClock>();
    std::array<std::unique_ptr<IPlayOpponent>, 2> opponents{
        MakeOpponent(_options.opponents[0], _options, geometry, seed, clock),
        MakeOpponent(_options.opponents[1], _options, geometry, seed + 1, clock)};
    const std::array<std::string, 2> names{
        fmt::format("{}", opponents[0]->Name()),
        fmt::format("{}", opponents[1]->Name() + (opponents[0]->Name() == opponents[1]->Name() ? "-2" : ""))};
    TessikArena::ArenaReport report(names);

    fmt::print(
        "{} rounds on {}x{}: {} pieces each, {} in a row, turn cap {}, time-out {} ms, depth {}, seed {}\n",
        _options.rounds, _options.boardSide, _options.boardSide, _options.piecesPerPlayer,
        _options.winRowCount, _options.turnCap, _options.timeoutMs, _options.depth, seed);
    // On boards the perfect table solves, every lost round is judged: was a draw or a win available?
    std::vector<TessikArena::JudgedOpponent> judged;
    if (geometry->CellCount() <= PerfectPlayer::MaxCells)
    {
        const auto table = PerfectPlayer::Build(geometry, _options.piecesPerPlayer, _options.winRowCount);
        judged.emplace_back(*opponents[0], table);
        judged.emplace_back(*opponents[1], table);
    }
    const auto player = [&](int _opponent) -> IPlayOpponent&
    {
        return judged.empty() ? *opponents[static_cast<std::size_t>(_opponent)]
                              : judged[static_cast<std::size_t>(_opponent)];
    };
    for (int round = 0; round < _options.rounds; ++round)
    {
        const std::array<int, 2> opponentOfSeat = round % 2 == 0 ? std::array{0, 1} : std::array{1, 0};
        const std::array<IPlayOpponent*, 2> seats{&player(opponentOfSeat[0]), &player(opponentOfSeat[1])};
        for (TessikArena::JudgedOpponent& opponent : judged)
        {
            opponent.StartRound();
        }
        const PlayRound::Result result =
            PlayRound::Play(PlayPosition(geometry, _options.piecesPerPlayer, _options.winRowCount), seats,
                            _options.turnCap, *clock);
        report.Add(result, opponentOfSeat);
        if (!judged.empty() && result.winner >= 0)
        {
            const int loser = opponentOfSeat[static_cast<std::size_t>(1 - result.winner)];
            report.Judge(loser, judged[static_cast<std::size_t>(loser)].HadDrawOrWin());
        }
    }
    fmt::print("{}", report.Table());
    // Workers that ran into a time-out finish their pruned trees before the process ends.
    AIWorkerPool::WaitIdle();
    fmt::print("peak resident memory: {} MiB\n", PeakResidentKiB() / 1024);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    ArenaOptions options;
    Tessik::CommandLine commandLine("tessik-arena", "[options] OPPONENT OPPONENT");
    options.Declare(commandLine);
    if (auto exitCode = commandLine.Run(argc, argv))
        return *exitCode;
    try
    {
        options.Complete();
        return Run(options);
    }
    catch (const std::invalid_argument& error)
    {
        return commandLine.Reject(error.what());
    }
}
