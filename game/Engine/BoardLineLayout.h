#pragma once

#include "game/Engine/CellPosition.h"
#include "game/Engine/Utilities/LineSegment.h"

#include <array>
#include <span>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// Where the drawn lines run: the outer square, both long diagonals, the middle column and the
// middle row, as indices into the board's points in board order. The line manager draws the
// polyline through VertexIndices and holds Segments; the rules read the segments.
class BoardLineLayout
{
public:
    static constexpr int VertexCount = 13;

    // Indices of A, B, C, D, A, C, B, D, E, F, B, G, H. Uses BoardSize.x for rows and columns
    // alike, so it describes a square board.
    static std::array<int, VertexCount> VertexIndices(Vector2Int _boardSize);

    // The twelve segments joining consecutive vertices. Throws std::out_of_range when the
    // board has fewer points than an index needs.
    static std::vector<Utilities::LineSegment> Segments(Vector2Int _boardSize,
                                                        std::span<const CellPosition> _tileList);
};

} // namespace Quorvel::Game::Tessik::Engine
