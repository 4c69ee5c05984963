#pragma once

#include "runtime/space/Color.h"
#include "runtime/space/TileBase.h"
#include "runtime/space/TileData.h"
#include "runtime/space/Tilemap.h"
#include "runtime/space/Vector3Int.h"

namespace Quorvel::Game::Tessik::Engine
{

// The tile of a board point. One asset serves every point; a point is highlighted by tinting its
// own cell.
class LevelPropsTile : public Runtime::TileBase
{
public:
    Runtime::Color selectedColor;
    Runtime::Color defaultColor;
    // The tile's own sprite, colour, flags and collider type, handed to every cell unchanged.
    Runtime::TileData tileData;

    void GetTileData(Runtime::Vector3Int _cell, const Runtime::Tilemap& _tilemap,
                     Runtime::TileData& _data) const override;

    void Select(Runtime::Vector3Int _cellPosition, Runtime::Tilemap& _tilemap) const;
    void UnSelect(Runtime::Vector3Int _cellPosition, Runtime::Tilemap& _tilemap) const;

private:
    static void Tint(Runtime::Vector3Int _cellPosition, Runtime::Tilemap& _tilemap, Runtime::Color _color);
};

} // namespace Quorvel::Game::Tessik::Engine
