/*
 * Solves a small two-player board completely, then answers from the finished table. The
 * constructor fills hasRow and ternary first, because Successors and Code read them, and Solve
 * then values each pair of masks that IsPosition accepts. A stored value is that of the player on
 * turn, so stepping to a successor swaps the two masks, and AfterMove turns the opponent's value
 * back into the mover's. ValueOf and BestMove only look values up.
 */
#include "game/Engine/AI/Perfect/PerfectPlayer.h"

#include "game/Engine/GameplayHelpers.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Quorvel::Game::Tessik::Engine
{

std::shared_ptr<const PerfectPlayer> PerfectPlayer::Build(std::shared_ptr<const BoardGeometry> _geometry,
                                                          int _piecesPerPlayer, int _winRowCount)
{
    return std::make_shared<const PerfectPlayer>(std::move(_geometry), _piecesPerPlayer, _winRowCount);
}

// cellCount is read through the member geometry, which is declared before it, because the
// parameter has already been moved from.
PerfectPlayer::PerfectPlayer(std::shared_ptr<const BoardGeometry> _geometry, int _piecesPerPlayer,
                             int _winRowCount)
    : geometry(std::move(_geometry)), piecesPerPlayer(_piecesPerPlayer), cellCount(geometry->CellCount())
{
    // Room for every piece means a placing player always has a free point, so only a sliding
    // player can be stuck.
    if (cellCount > MaxCells || 2 * _piecesPerPlayer > cellCount || _piecesPerPlayer < 1)
    {
        throw std::invalid_argument("PerfectPlayer - boards of at most 9 points with room for every piece");
    }
    const Mask masks = 1u << cellCount;
    hasRow.resize(masks);
    ternary.resize(masks);
    for (Mask mask = 0; mask < masks; ++mask)
    {
        std::vector<CellPosition> cells;
        int digits = 0;
        int power = 1;
        for (int i = 0; i < cellCount; ++i, power *= 3)
        {
            if ((mask >> i) & 1u)
            {
                cells.push_back(geometry->CellAt(i));
                digits += power;
            }
        }
        // Reads the mask's bits as base-3 digits: points 0 and 2 give 1 + 9 = 10. Code doubles the
        // opponent's number, so an opponent on point 1 adds 2 * 3 and the code is 16. Masks that
        // share no point give each position its own code.
        ternary[mask] = digits;
        hasRow[mask] =
            !cells.empty() && GameplayHelpers::AreGamePiecesInARow(*geometry, cells, _winRowCount) !=
                                  GamePiecesInARowType::NotInARow;
    }
    Solve();
}

// The mover has as many pieces as the opponent or one fewer, so bounding the opponent's count
// bounds both.
bool PerfectPlayer::IsPosition(Mask _mover, Mask _opponent) const
{
    const int own = std::popcount(_mover);
    const int other = std::popcount(_opponent);
    return (_mover & _opponent) == 0 && other <= piecesPerPlayer && (own == other || own + 1 == other);
}

void PerfectPlayer::Successors(Mask _mover, Mask _opponent, std::vector<std::int32_t>& _out) const
{
    _out.clear();
    const Mask occupied = _mover | _opponent;
    // The opponent is on turn after the move, so its mask goes first. A row ends the round and
    // needs no code.
    const auto add = [&](Mask _moved)
    { _out.push_back(hasRow[_moved] ? ImmediateWin : Code(_opponent, _moved)); };
    if (std::popcount(occupied) < 2 * piecesPerPlayer)
    {
        for (int cell = 0; cell < cellCount; ++cell)
        {
            if (((occupied >> cell) & 1u) == 0)
            {
                add(_mover | (1u << cell));
            }
        }
        return;
    }
    // Clearing the lowest set bit takes one piece per pass; the inner loop walks its free
    // neighbours the same way.
    for (Mask rest = _mover; rest != 0; rest &= rest - 1)
    {
        const int from = std::countr_zero(rest);
        for (Mask free = geometry->LineNeighbours(from) & ~occupied; free != 0; free &= free - 1)
        {
            add((_mover & ~(1u << from)) | (1u << std::countr_zero(free)));
        }
    }
}

// Backwards from the ends, one ply per pass: a position is won in d plies when some move
// wins at once (d = 1) or leads to a position lost in d - 1; lost in d when every move leads
// to a win in at most d - 1 with the longest d - 1. What no pass decides is a draw.
void PerfectPlayer::Solve()
{
    // Three to the power cellCount, 19683 for nine points, is one more than the largest code.
    // Codes of no position keep the default draw.
    int codes = 1;
    for (int i = 0; i < cellCount; ++i)
    {
        codes *= 3;
    }
    values.assign(static_cast<std::size_t>(codes), {});
    std::vector<std::vector<std::int32_t>> successors(static_cast<std::size_t>(codes));
    std::vector<std::int32_t> open;
    const Mask masks = 1u << cellCount;
    for (Mask mover = 0; mover < masks; ++mover)
    {
        for (Mask opponent = 0; opponent < masks; ++opponent)
        {
            if (!IsPosition(mover, opponent))
            {
                continue;
            }
            const int code = Code(mover, opponent);
            auto& next = successors[static_cast<std::size_t>(code)];
            Successors(mover, opponent, next);
            if (next.empty())
            {
                // A stuck mover has lost with no further ply; the first pass builds its wins on
                // these.
                values[static_cast<std::size_t>(code)] = {Outcome::Loss, 0};
            }
            else if (std::find(next.begin(), next.end(), ImmediateWin) != next.end())
            {
                values[static_cast<std::size_t>(code)] = {Outcome::Win, 1};
            }
            else
            {
                open.push_back(code);
            }
        }
    }
    for (int plies = 1; !open.empty(); ++plies)
    {
        std::vector<std::pair<std::int32_t, Value>> decided;
        std::vector<std::int32_t> stillOpen;
        for (const std::int32_t code : open)
        {
            bool allWins = true;
            bool winning = false;
            for (const std::int32_t next : successors[static_cast<std::size_t>(code)])
            {
                // Positions with an ImmediateWin successor never enter open, so next is always a
                // valid index.
                const Value value = values[static_cast<std::size_t>(next)];
                winning = winning || (value.outcome == Outcome::Loss && value.plies == plies - 1);
                allWins = allWins && value.outcome == Outcome::Win;
            }
            if (winning)
            {
                decided.push_back({code, {Outcome::Win, plies}});
                continue;
            }
            // An undecided successor still reads as a draw and blocks allWins, so the loss waits
            // for the slowest win. With successors won in 1 and 3, the position stays open in pass
            // 2 and is lost in 4.
            const bool lastWinFinished =
                allWins && std::any_of(successors[static_cast<std::size_t>(code)].begin(),
                                       successors[static_cast<std::size_t>(code)].end(),
                                       [&](std::int32_t _next) { return values[_next].plies == plies - 1; });
            if (lastWinFinished)
            {
                decided.push_back({code, {Outcome::Loss, plies}});
                continue;
            }
            stillOpen.push_back(code);
        }
        // Pass 1 finds nothing when no position is stuck, yet the wins in 1 entered above still
        // feed pass 2. Later passes need values from the pass just before, so an empty one ends
        // the search.
        if (decided.empty() && plies > 1)
        {
            break;
        }
        for (const auto& [code, value] : decided)
        {
            values[static_cast<std::size_t>(code)] = value;
        }
        open = std::move(stillOpen);
    }
}

// A loss in 2 for the opponent is a win in 3 for the player who moved, as the move itself adds a
// ply.
PerfectPlayer::Value PerfectPlayer::AfterMove(std::int32_t _successor) const
{
    if (_successor == ImmediateWin)
    {
        return {Outcome::Win, 1};
    }
    const Value theirs = values[static_cast<std::size_t>(_successor)];
    switch (theirs.outcome)
    {
    case Outcome::Win:
        return {Outcome::Loss, theirs.plies + 1};
    case Outcome::Loss:
        return {Outcome::Win, theirs.plies + 1};
    case Outcome::Draw:
        break;
    }
    return {Outcome::Draw, 0};
}

PerfectPlayer::Value PerfectPlayer::ValueOf(const PlayPosition& _position) const
{
    const int mover = _position.Mover();
    return values[static_cast<std::size_t>(Code(_position.PiecesOf(mover), _position.PiecesOf(1 - mover)))];
}

std::optional<PlayMove> PerfectPlayer::BestMove(const PlayPosition& _position, std::mt19937& _random) const
{
    const int mover = _position.Mover();
    const Mask own = _position.PiecesOf(mover);
    const Mask other = _position.PiecesOf(1 - mover);
    const auto& cells = _position.PieceCells(mover);
    // Higher is better: a quicker win, then a draw, then a longer loss.
    const auto rank = [](Value _value)
    {
        // A win in 3 ranks 997, a draw 0 and a loss in 4 -996.
        switch (_value.outcome)
        {
        case Outcome::Win:
            return 1000 - _value.plies;
        case Outcome::Loss:
            return -1000 + _value.plies;
        case Outcome::Draw:
            break;
        }
        return 0;
    };
    std::vector<PlayMove> best;
    int bestRank = 0;
    for (const PlayMove move : _position.LegalMoves())
    {
        const int from = cells[static_cast<std::size_t>(move.piece)];
        // A piece still off the board has no bit to clear, and NotOnBoard must not be used as a
        // shift.
        const Mask moved =
            (from == AIBoardSnapshot::NotOnBoard ? own : own & ~(1u << from)) | (1u << move.target);
        const int moveRank = rank(AfterMove(hasRow[moved] ? ImmediateWin : Code(other, moved)));
        // The first move is taken whatever its rank; otherwise the starting 0 would shut out every
        // move of a lost position.
        if (best.empty() || moveRank > bestRank)
        {
            best = {move};
            bestRank = moveRank;
        }
        else if (moveRank == bestRank)
        {
            best.push_back(move);
        }
    }
    if (best.empty())
    {
        return std::nullopt;
    }
    return best[std::uniform_int_distribution<std::size_t>(0, best.size() - 1)(_random)];
}

} // namespace Quorvel::Game::Tessik::Engine
