/*
 * Collects round results into one Side per opponent and renders them as text. Add translates seats
 * to opponents before counting, Judge adds the verdict on a lost round, and Table can be called at
 * any point since it computes its statistics from the stored values without changing them.
 */
#include "ArenaReport.h"

#include <algorithm>
#include <fmt/format.h>
#include <numeric>

namespace TessikArena
{

using Quorvel::Game::Tessik::Engine::PlayRound;

void ArenaReport::Add(const PlayRound::Result& _round, std::array<int, 2> _opponentOfSeat)
{
    moves.push_back(_round.moves);
    for (int seat = 0; seat < 2; ++seat)
    {
        // With _opponentOfSeat {1, 0}, a win by seat 0 is credited to opponent 1.
        Side& side = sides[static_cast<std::size_t>(_opponentOfSeat[static_cast<std::size_t>(seat)])];
        const auto& times = _round.decisionTimes[static_cast<std::size_t>(seat)];
        side.decisionTimes.insert(side.decisionTimes.end(), times.begin(), times.end());
        // A negative winner means that neither seat won, so both sides get a draw.
        if (_round.winner < 0)
        {
            ++side.draws;
        }
        else if (_round.winner == seat)
        {
            ++side.wins;
        }
        else
        {
            ++side.losses;
            // The comparison adds 0 or 1; a forfeit is also counted as a loss, so forfeits never
            // exceed losses.
            side.forfeits += _round.ending == PlayRound::Ending::Forfeit;
        }
    }
}

void ArenaReport::Judge(int _opponent, bool _thrown)
{
    // Set even when the loss was not thrown, so that the table also reports "0 of N".
    judged = true;
    sides[static_cast<std::size_t>(_opponent)].thrown += _thrown;
}

std::string ArenaReport::Table() const
{
    const auto milliseconds = [](std::chrono::nanoseconds _time)
    { return std::chrono::duration<double, std::milli>(_time).count(); };
    std::string table = fmt::format("{:<10} {:>6} {:>6} {:>7} {:>9} {:>12} {:>10}\n", "side", "wins", "draws",
                                    "losses", "forfeits", "median ms", "max ms");
    for (std::size_t i = 0; i < sides.size(); ++i)
    {
        // Sorted as a copy, which leaves the recorded order alone.
        auto times = sides[i].decisionTimes;
        std::sort(times.begin(), times.end());
        // Takes the upper middle value for an even count: of four times, index 2, the third
        // smallest.
        const double median = times.empty() ? 0.0 : milliseconds(times[times.size() / 2]);
        const double maximum = times.empty() ? 0.0 : milliseconds(times.back());
        table += fmt::format("{:<10} {:>6} {:>6} {:>7} {:>9} {:>12.3f} {:>10.3f}\n", names[i], sides[i].wins,
                             sides[i].draws, sides[i].losses, sides[i].forfeits, median, maximum);
    }
    if (!moves.empty())
    {
        // The 0.0 start value makes the sum a double, so the mean keeps its fraction.
        const double mean =
            std::accumulate(moves.begin(), moves.end(), 0.0) / static_cast<double>(moves.size());
        const auto [fewest, most] = std::minmax_element(moves.begin(), moves.end());
        table += fmt::format("moves per round: mean {:.1f}, min {}, max {}\n", mean, *fewest, *most);
    }
    if (judged)
    {
        for (std::size_t i = 0; i < sides.size(); ++i)
        {
            table += fmt::format(
                "{}: {} of {} losses thrown (a draw or a win was available, by the perfect table)\n",
                names[i], sides[i].thrown, sides[i].losses);
        }
    }
    return table;
}

} // namespace TessikArena
