#pragma once

#include "game/Engine/CellPosition.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Tilemap.h"

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTile;
class PlayerPropsGamePieceController;

// One point of the live board: its tile, its cell, its tile map and the piece standing on it.
class LevelPropsTileData
{
public:
    LevelPropsTileData() = default;
    LevelPropsTileData(const LevelPropsTile* _tileBase, Engine::CellPosition _cellPosition,
                       Runtime::Ref<Runtime::Tilemap> _tilemap)
        : tileBase(_tileBase), cellPosition(_cellPosition), tilemap(_tilemap)
    {
    }

    const LevelPropsTile* TileBase() const { return tileBase; }
    void TileBase(const LevelPropsTile* _tileBase) { tileBase = _tileBase; }
    Engine::CellPosition CellPosition() const { return cellPosition; }
    void CellPosition(Engine::CellPosition _cellPosition) { cellPosition = _cellPosition; }
    Runtime::Tilemap* Tilemap() const { return tilemap.Get(); }
    void Tilemap(Runtime::Ref<Runtime::Tilemap> _tilemap) { tilemap = _tilemap; }
    // None while the point is free; set and cleared by the piece motion.
    PlayerPropsGamePieceController* GamePiece() const { return gamePiece.Get(); }
    void GamePiece(Runtime::Ref<PlayerPropsGamePieceController> _gamePiece) { gamePiece = _gamePiece; }

private:
    // Tile assets live as long as the scene that holds them.
    const LevelPropsTile* tileBase = nullptr;
    Engine::CellPosition cellPosition;
    Runtime::Ref<Runtime::Tilemap> tilemap;
    Runtime::Ref<PlayerPropsGamePieceController> gamePiece;
};

} // namespace Quorvel::Game::Tessik::Engine
