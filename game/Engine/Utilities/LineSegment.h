/*
 * A plain value pair of cells that the line geometry takes as its input; both ends can be replaced
 * after construction.
 */
#pragma once

#include "game/Engine/CellPosition.h"

namespace Quorvel::Game::Tessik::Engine::Utilities
{

// One drawn board line between two points' cells.
class LineSegment
{
public:
    LineSegment() = default;
    LineSegment(CellPosition _start, CellPosition _end) : start(_start), end(_end) {}

    CellPosition Start() const { return start; }
    void Start(CellPosition _start) { start = _start; }
    CellPosition End() const { return end; }
    void End(CellPosition _end) { end = _end; }

    // Compares start with start and end with end, so the same line drawn in reverse is not equal.
    friend bool operator==(const LineSegment&, const LineSegment&) = default;

private:
    CellPosition start;
    CellPosition end;
};

} // namespace Quorvel::Game::Tessik::Engine::Utilities
