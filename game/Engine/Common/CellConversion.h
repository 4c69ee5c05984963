#pragma once

#include "game/Engine/CellPosition.h"
#include "runtime/space/Vector3Int.h"

namespace Quorvel::Game::Tessik::Engine
{

// The rules' cell and the engine's tile-map cell are the same three integers.
constexpr CellPosition ToCellPosition(Runtime::Vector3Int _cell)
{
    return {_cell.x, _cell.y, _cell.z};
}

constexpr Runtime::Vector3Int ToTilemapCell(CellPosition _cell)
{
    return {_cell.x, _cell.y, _cell.z};
}

// Hash for dictionaries keyed by cell.
struct CellPositionHash
{
    std::size_t operator()(const CellPosition& _cell) const { return _cell.GetHashCode(); }
};

} // namespace Quorvel::Game::Tessik::Engine
