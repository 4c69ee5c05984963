/*
 * Turns a board size into a single polyline of point indices, then into the segments between
 * consecutive vertices. Both steps share one vertex order, so reordering it changes every segment
 * built from it.
 */
#include "game/Engine/BoardLineLayout.h"

#include <cmath>
#include <stdexcept>

namespace Quorvel::Game::Tessik::Engine
{

std::array<int, BoardLineLayout::VertexCount> BoardLineLayout::VertexIndices(Vector2Int _boardSize)
{
    const int x = _boardSize.x;
    const int y = _boardSize.y;
    // Computed in single precision like the drawing code it mirrors.
    const int h = static_cast<int>(std::floor(static_cast<float>(x - 1) * 0.5f));
    // On a 3 by 3 board h is 1, and the path runs 0, 2, 8, 6, 0, 8, 2, 6, 3, 5, 2, 1, 7.
    const int a = 0;
    const int b = x - 1;
    const int c = x * y - 1;
    const int d = x * y - x;
    const int e = h * x;
    const int f = h * x + x - 1;
    const int g = h;
    const int hEnd = x * y - 1 - h;
    // Steps such as C to B and D to E run back over a side already covered, which keeps the path
    // unbroken.
    return {a, b, c, d, a, c, b, d, e, f, b, g, hEnd};
}

std::vector<Utilities::LineSegment> BoardLineLayout::Segments(Vector2Int _boardSize,
                                                              std::span<const CellPosition> _tileList)
{
    const auto vertices = VertexIndices(_boardSize);
    std::vector<Utilities::LineSegment> segments;
    segments.reserve(VertexCount - 1);
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i)
    {
        const auto start = static_cast<std::size_t>(vertices[i]);
        const auto end = static_cast<std::size_t>(vertices[i + 1]);
        // A board size of 0 makes B -1, so the sign is tested before the list is read.
        if (vertices[i] < 0 || vertices[i + 1] < 0 || start >= _tileList.size() || end >= _tileList.size())
        {
            throw std::out_of_range("BoardLineLayout.Segments - the board has too few points for its lines");
        }
        segments.emplace_back(_tileList[start], _tileList[end]);
    }
    return segments;
}

} // namespace Quorvel::Game::Tessik::Engine
