/*
 * Picks a move by searching ever deeper until the result is proven, the depth limit is reached or
 * time runs short. Positions are two bit masks, the mover's and the opponent's, which swap at
 * every ply, so each score is from the mover's view. BestMove sets the clock, deadline and
 * counters that Search and OutOfTime read, then takes the move from the root's table entry. The
 * table, per-ply move lists and counters are shared without locks, so one player object serves one
 * decision at a time.
 */
#include "game/Engine/AI/Hard/HardPlayer.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
constexpr std::int32_t Win = 1'000'000;
constexpr std::int32_t Proven = Win - 1000; // scores beyond this are wins or losses with their distance
constexpr int MaxDepth = 64;
constexpr std::uint8_t Exact = 0;
constexpr std::uint8_t Lower = 1;
constexpr std::uint8_t Upper = 2;

// The mover's set fills the high half, so the key also says whose turn it is. The sets never
// overlap, so no real position equals the all-ones key of an empty entry.
std::uint64_t Key(std::uint32_t _mine, std::uint32_t _theirs)
{
    return (static_cast<std::uint64_t>(_mine) << 32) | _theirs;
}

std::size_t Slot(std::uint64_t _key, std::size_t _mask)
{
    return static_cast<std::size_t>((_key * 0x9e3779b97f4a7c15ull) >> 17) & _mask;
}

// Proven scores are stored relative to the entry's own position, so that they mean the same at
// any distance from the root.
std::int32_t ToTable(std::int32_t _score, int _ply)
{
    // A win scored 999,995 at ply 2 is stored as 999,997; read again at ply 4 it becomes 999,993,
    // the same distance from the later position.
    return _score > Proven ? _score + _ply : _score < -Proven ? _score - _ply : _score;
}
std::int32_t FromTable(std::int32_t _score, int _ply)
{
    return _score > Proven ? _score - _ply : _score < -Proven ? _score + _ply : _score;
}
} // namespace

HardPlayer::HardPlayer(std::shared_ptr<const BoardGeometry> _geometry, int _piecesPerPlayer, int _winRowCount)
    : geometry(std::move(_geometry)), piecesPerPlayer(_piecesPerPlayer), winRowCount(_winRowCount),
      movesByPly(MaxDepth + 2)
{
    // Straight runs of WinRowCount points that the rule function counts as a row.
    constexpr std::array<std::array<int, 2>, 4> Directions{{{1, 0}, {0, -1}, {1, -1}, {1, 1}}};
    for (int cell = 0; cell < geometry->CellCount(); ++cell)
    {
        const CellPosition start = geometry->CellAt(cell);
        // No direction is the reverse of another, so each run is collected once, from one of its
        // ends. HasRow then drops the runs that the rules do not count.
        for (const auto& [dx, dy] : Directions)
        {
            Mask line = 0;
            for (int k = 0; k < winRowCount; ++k)
            {
                const int index = geometry->IndexOf({start.x + dx * k, start.y + dy * k, 0});
                if (index < 0)
                {
                    line = 0;
                    break;
                }
                line |= 1u << index;
            }
            if (line != 0 && geometry->HasRow(line, winRowCount))
            {
                lines.push_back(line);
            }
        }
    }
    // A small board's whole position space fits a small table.
    const std::size_t entries =
        geometry->CellCount() <= 9 ? std::size_t{1} << 16 : MaxTableBytes / sizeof(Entry);
    // Slot masks with size - 1, which reaches every entry only when the size is a power of two.
    table.resize(std::bit_floor(entries));
}

void HardPlayer::Moves(Mask _mine, Mask _theirs, std::vector<Move>& _out) const
{
    _out.clear();
    const Mask free = geometry->AllCells() & ~(_mine | _theirs);
    // Pieces may move only once all of them are on the board; until then each free point is a
    // placement. Clearing the lowest set bit walks a mask in ascending order: 0b1010 gives 1, then
    // 3.
    if (std::popcount(_mine) < piecesPerPlayer)
    {
        for (Mask points = free; points != 0; points &= points - 1)
        {
            _out.push_back({-1, static_cast<std::int8_t>(std::countr_zero(points))});
        }
        return;
    }
    for (Mask pieces = _mine; pieces != 0; pieces &= pieces - 1)
    {
        const int from = std::countr_zero(pieces);
        for (Mask targets = geometry->LineNeighbours(from) & free; targets != 0; targets &= targets - 1)
        {
            _out.push_back(
                {static_cast<std::int8_t>(from), static_cast<std::int8_t>(std::countr_zero(targets))});
        }
    }
}

std::int32_t HardPlayer::Evaluate(Mask _mine, Mask _theirs) const
{
    // Indexed by the pieces one side has on a line, five at most. A line with two of the mover's
    // pieces alone adds 8, one with three of the opponent's alone subtracts 64, and a mixed line
    // counts nothing.
    static constexpr std::array<std::int32_t, 6> Weight{0, 1, 8, 64, 512, 4096};
    std::int32_t score = 0;
    for (Mask line : lines)
    {
        const Mask mine = line & _mine;
        const Mask theirs = line & _theirs;
        if (theirs == 0)
        {
            score += Weight[static_cast<std::size_t>(std::popcount(mine))];
        }
        else if (mine == 0)
        {
            score -= Weight[static_cast<std::size_t>(std::popcount(theirs))];
        }
    }
    return score;
}

bool HardPlayer::OutOfTime()
{
    // The clock is read only at every 1024th node, so a search can overrun slightly. Once set,
    // aborted stays set and unwinds the whole recursion.
    if ((++nodes & 1023) == 0 && (clock->Now() >= deadline || stop.IsCancellationRequested()))
    {
        aborted = true;
    }
    return aborted;
}

std::int32_t HardPlayer::Search(Mask _mine, Mask _theirs, int _depth, std::int32_t _alpha, std::int32_t _beta,
                                int _ply)
{
    if (OutOfTime())
    {
        return 0;
    }
    const std::uint64_t key = Key(_mine, _theirs);
    Entry& entry = table[Slot(key, table.size() - 1)];
    Move hashMove{-1, -1};
    if (entry.key == key)
    {
        // Copied now, because deeper searches may overwrite this slot before the moves are ordered
        // and the result is stored.
        hashMove = entry.best;
        if (entry.depth >= _depth)
        {
            const std::int32_t stored = FromTable(entry.score, _ply);
            if (entry.bound == Exact || (entry.bound == Lower && stored >= _beta) ||
                (entry.bound == Upper && stored <= _alpha))
            {
                return stored;
            }
        }
    }
    std::vector<Move>& moves = movesByPly[static_cast<std::size_t>(std::min(_ply, MaxDepth + 1))];
    Moves(_mine, _theirs, moves);
    if (moves.empty())
    {
        return -Win + _ply; // a turn that cannot end is lost
    }
    // A win in one ends the search of this position.
    for (const Move& move : moves)
    {
        const Mask after = (move.from < 0 ? _mine : _mine & ~(1u << move.from)) | (1u << move.to);
        if (geometry->HasRow(after, winRowCount))
        {
            // Nearer wins score higher: 999,999 at the root, 999,997 two plies later. This return
            // stores no table entry.
            return Win - _ply - 1;
        }
    }
    // Tested after the win in one, so even a depth-1 search sees an immediate winning reply by the
    // opponent.
    if (_depth == 0)
    {
        return Evaluate(_mine, _theirs);
    }
    const auto hashFirst = std::find_if(moves.begin(), moves.end(),
                                        [&](const Move& _move)
                                        { return _move.from == hashMove.from && _move.to == hashMove.to; });
    if (hashFirst != moves.end())
    {
        std::iter_swap(moves.begin(), hashFirst);
    }
    const std::int32_t alphaAtStart = _alpha;
    std::int32_t best = -Win - 1;
    Move bestMove = moves.front();
    // A copy: the deeper plies reuse the per-ply lists, and this list must survive them.
    const std::vector<Move> ordered = moves;
    for (const Move& move : ordered)
    {
        const Mask after = (move.from < 0 ? _mine : _mine & ~(1u << move.from)) | (1u << move.to);
        // The opponent moves next, so the masks swap and the window is negated and reversed.
        const std::int32_t score = -Search(_theirs, after, _depth - 1, -_beta, -_alpha, _ply + 1);
        if (aborted)
        {
            // Leaves before the entry is written, which keeps half-searched scores out of the
            // table.
            return 0;
        }
        if (score > best)
        {
            best = score;
            bestMove = move;
        }
        _alpha = std::max(_alpha, score);
        if (_alpha >= _beta)
        {
            break;
        }
    }
    entry.key = key;
    entry.score = ToTable(best, _ply);
    entry.depth = static_cast<std::int8_t>(_depth);
    // Compared with the alpha from the start, as _alpha has risen since. For a window of 10 to 20,
    // a best of 5 is an upper bound, 25 a lower bound because the cut-off skipped moves, and 15 is
    // exact.
    entry.bound = best <= alphaAtStart ? Upper : best >= _beta ? Lower : Exact;
    entry.best = bestMove;
    return best;
}

std::optional<PlayMove> HardPlayer::BestMove(const PlayPosition& _position, const AIClock& _clock,
                                             std::chrono::milliseconds _budget, CancellationToken _stop)
{
    const int mover = _position.Mover();
    const Mask mine = _position.PiecesOf(mover);
    const Mask theirs = _position.PiecesOf(1 - mover);
    std::vector<Move> rootMoves;
    Moves(mine, theirs, rootMoves);
    if (rootMoves.empty())
    {
        return std::nullopt;
    }
    const auto toPlayMove = [&](Move _move)
    {
        const auto& cells = _position.PieceCells(mover);
        const auto piece = _move.from < 0
                               ? std::find(cells.begin(), cells.end(), AIBoardSnapshot::NotOnBoard)
                               : std::find(cells.begin(), cells.end(), static_cast<int>(_move.from));
        // Masks do not tell pieces apart, so a placement uses the first piece still off the board
        // and a move the piece standing on the from cell.
        return PlayMove{static_cast<int>(piece - cells.begin()), _move.to};
    };
    for (const Move& move : rootMoves)
    {
        const Mask after = (move.from < 0 ? mine : mine & ~(1u << move.from)) | (1u << move.to);
        // Needed besides the same test in Search, which returns a score without recording the
        // winning move.
        if (geometry->HasRow(after, winRowCount))
        {
            return toPlayMove(move);
        }
    }
    clock = &_clock;
    stop = std::move(_stop);
    const auto start = _clock.Now();
    deadline = start + _budget;
    nodes = 0;
    aborted = false;

    Move chosen = rootMoves.front();
    // On a small board a position no depth proves is a draw by repetition; deeper iterations only
    // repeat the cycle.
    const int maxDepth = geometry->CellCount() <= 9 ? 2 * geometry->CellCount() : MaxDepth;
    for (int depth = 1; depth <= maxDepth; ++depth)
    {
        const std::int32_t score = Search(mine, theirs, depth, -Win - 1, Win + 1, 0);
        if (aborted && depth > 1)
        {
            break; // the unfinished iteration's answer is not trusted
        }
        aborted = false;
        // Search returns only a score, so the move comes from the entry, which the root writes
        // after all its subtrees.
        const Entry& root = table[Slot(Key(mine, theirs), table.size() - 1)];
        if (root.key == Key(mine, theirs) && root.best.to >= 0)
        {
            chosen = root.best;
        }
        // A proven result does not change with depth, and the next iteration would take longer
        // than the time left.
        if (score > Proven || score < -Proven || (_clock.Now() - start) * 3 > _budget)
        {
            // With a budget of 3000 ms, no new depth starts once more than 1000 ms have passed.
            break;
        }
    }
    return toPlayMove(chosen);
}

} // namespace Quorvel::Game::Tessik::Engine
