/*
 * Hands the same stored tile data to every cell and highlights one cell by overriding its colour
 * in the tile map, so the shared asset itself stays unchanged. Select and UnSelect differ only in
 * the colour they pass to Tint.
 */
#include "game/Engine/Board/LevelPropsTile.h"

namespace Quorvel::Game::Tessik::Engine
{

void LevelPropsTile::GetTileData(Runtime::Vector3Int, const Runtime::Tilemap&, Runtime::TileData& _data) const
{
    _data = tileData;
}

void LevelPropsTile::Select(Runtime::Vector3Int _cellPosition, Runtime::Tilemap& _tilemap) const
{
    Tint(_cellPosition, _tilemap, selectedColor);
}

void LevelPropsTile::UnSelect(Runtime::Vector3Int _cellPosition, Runtime::Tilemap& _tilemap) const
{
    Tint(_cellPosition, _tilemap, defaultColor);
}

void LevelPropsTile::Tint(Runtime::Vector3Int _cellPosition, Runtime::Tilemap& _tilemap,
                          Runtime::Color _color)
{
    // A cell's colour is locked until its flags are cleared.
    _tilemap.SetTileFlags(_cellPosition, Runtime::TileFlags::None);
    _tilemap.SetColor(_cellPosition, _color);
    _tilemap.RefreshTile(_cellPosition);
}

} // namespace Quorvel::Game::Tessik::Engine
