#pragma once

#include "game/Engine/CellPosition.h"
#include "game/Engine/Utilities/LineSegment.h"

namespace Quorvel::Game::Tessik::Engine::Utilities
{

class LineHelper
{
public:
    // Distance from the point to the infinite line through the segment, in single precision:
    // a point beyond an end of the segment but on its line is at 0. The rules compare with 0
    // exactly, which holds for integer cells on rows, columns and 45-degree diagonals.
    static float PointDistanceFromSegment(CellPosition _point, const LineSegment& _segment);
};

} // namespace Quorvel::Game::Tessik::Engine::Utilities
