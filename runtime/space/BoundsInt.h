#pragma once

#include "runtime/space/Vector3Int.h"

namespace Runtime
{

// A box of cells: position is the minimum corner, size the number of cells along each axis (a size of
// 0 on any axis is empty). Contains is inclusive of position, exclusive of position + size.
struct BoundsInt
{
    Vector3Int position;
    Vector3Int size;

    constexpr Vector3Int Min() const { return position; }
    constexpr Vector3Int Max() const
    {
        return {position.x + size.x, position.y + size.y, position.z + size.z};
    }
    constexpr bool Contains(Vector3Int cell) const
    {
        Vector3Int max = Max();
        return cell.x >= position.x && cell.x < max.x && cell.y >= position.y && cell.y < max.y &&
               cell.z >= position.z && cell.z < max.z;
    }
    constexpr bool operator==(const BoundsInt&) const = default;
};

} // namespace Runtime
