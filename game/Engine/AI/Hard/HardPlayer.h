#pragma once

#include "game/Engine/AI/AIClock.h"
#include "game/Engine/AI/CancellationToken.h"
#include "game/Engine/AI/Play/PlayPosition.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// The hard computer: iterative-deepening alpha-beta (negamax) over the rules of PlayPosition, with
// a transposition table keyed by the exact pair of point sets (mover's, opponent's), within the
// decision's time budget. Leaves are scored by the open lines of WinRowCount points each side still
// holds alone; a mover without a legal move has lost. Single-threaded; the table is at most
// MaxTableBytes and lives as long as the player, so later decisions reuse what earlier ones found.
class HardPlayer
{
public:
    static constexpr std::size_t MaxTableBytes = std::size_t{256} << 20;

    HardPlayer(std::shared_ptr<const BoardGeometry> _geometry, int _piecesPerPlayer, int _winRowCount);

    // The best move found before _budget has passed on _clock or _stop is cancelled (at least a full
    // depth-1 search, so a win in one is always taken); none without a legal move.
    std::optional<PlayMove> BestMove(const PlayPosition& _position, const AIClock& _clock,
                                     std::chrono::milliseconds _budget, CancellationToken _stop = {});

    std::size_t TableBytes() const { return table.size() * sizeof(Entry); }

private:
    using Mask = BoardGeometry::CellMask;

    struct Move
    {
        std::int8_t from = -1; // -1: a placement
        std::int8_t to = 0;
    };

    struct Entry
    {
        std::uint64_t key = ~std::uint64_t{0};
        std::int32_t score = 0;
        std::int8_t depth = -1;
        std::uint8_t bound = 0;
        Move best;
    };

    void Moves(Mask _mine, Mask _theirs, std::vector<Move>& _out) const;
    std::int32_t Search(Mask _mine, Mask _theirs, int _depth, std::int32_t _alpha, std::int32_t _beta,
                        int _ply);
    std::int32_t Evaluate(Mask _mine, Mask _theirs) const;
    bool OutOfTime();

    std::shared_ptr<const BoardGeometry> geometry;
    int piecesPerPlayer;
    int winRowCount;
    std::vector<Mask> lines; // every WinRowCount points that form a row
    std::vector<Entry> table;
    std::vector<std::vector<Move>> movesByPly;

    const AIClock* clock = nullptr;
    AIClock::TimePoint deadline;
    CancellationToken stop;
    std::int64_t nodes = 0;
    bool aborted = false;
};

} // namespace Quorvel::Game::Tessik::Engine
