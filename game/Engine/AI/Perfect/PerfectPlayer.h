#pragma once

#include "game/Engine/AI/Play/PlayMove.h"
#include "game/Engine/AI/Play/PlayPosition.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// A player that never loses a won or drawn position on a small board: the value of every
// position the rules allow (placing and moving, the mover alone tested for a row, rows by the
// rule function's own answer) solved backwards from the ends, once, at start-up.
//
// A position is the mover's and the opponent's sets of points; the phase follows from the
// number of pieces on the board. A mover without a legal move loses (its turn cannot end).
class PerfectPlayer
{
public:
    enum class Outcome : std::uint8_t
    {
        Draw,
        Win,
        Loss,
    };

    struct Value
    {
        Outcome outcome = Outcome::Draw;
        int plies = 0; // to the end with best play, counting the mover's move that ends it
    };

    static constexpr int MaxCells = 9;

    // Throws std::invalid_argument for boards of more than MaxCells points.
    static std::shared_ptr<const PerfectPlayer> Build(std::shared_ptr<const BoardGeometry> _geometry,
                                                      int _piecesPerPlayer, int _winRowCount);

    // The value for the player on turn.
    Value ValueOf(const PlayPosition& _position) const;
    // A best move (the quickest win, a draw, or the longest loss), ties drawn at random; none
    // without a legal move.
    std::optional<PlayMove> BestMove(const PlayPosition& _position, std::mt19937& _random) const;

    PerfectPlayer(std::shared_ptr<const BoardGeometry> _geometry, int _piecesPerPlayer, int _winRowCount);

private:
    static constexpr std::int32_t ImmediateWin = -1;

    using Mask = BoardGeometry::CellMask;
    int Code(Mask _mover, Mask _opponent) const { return ternary[_mover] + 2 * ternary[_opponent]; }
    bool IsPosition(Mask _mover, Mask _opponent) const;
    // Successor codes from the mover's side; ImmediateWin for a move that makes the mover's row.
    void Successors(Mask _mover, Mask _opponent, std::vector<std::int32_t>& _out) const;
    void Solve();
    // The value of a move's result for the player who made it.
    Value AfterMove(std::int32_t _successor) const;

    std::shared_ptr<const BoardGeometry> geometry;
    int piecesPerPlayer;
    int cellCount;
    std::vector<bool> hasRow;  // by point mask, from the rule function
    std::vector<int> ternary;  // point mask -> its base-3 digits as 1s
    std::vector<Value> values; // by position code
};

} // namespace Quorvel::Game::Tessik::Engine
