#pragma once

#include "game/Engine/BoardGeometry.h"
#include "game/Engine/LevelPropsTileState.h"

#include <cstdint>

namespace Quorvel::Game::Tessik::Engine
{

// A board in the AI's colours packed into two masks of point indices (board order), so that a
// node carries its whole board in 8 bytes; LevelPropsBoardState is the same board spelled out.
struct AIBoardState
{
    BoardGeometry::CellMask green = 0;
    BoardGeometry::CellMask red = 0;

    BoardGeometry::CellMask Occupied() const { return green | red; }
    BoardGeometry::CellMask PiecesOf(GamePieceColor _color) const
    {
        return _color == GamePieceColor::Green ? green : _color == GamePieceColor::Red ? red : 0;
    }
    GamePieceColor ColorAt(int _index) const
    {
        const BoardGeometry::CellMask bit = 1u << _index;
        return (green & bit) ? GamePieceColor::Green
               : (red & bit) ? GamePieceColor::Red
                             : GamePieceColor::Black;
    }
    // A copy with _index set to _color (Black empties it).
    AIBoardState With(int _index, GamePieceColor _color) const
    {
        const BoardGeometry::CellMask bit = 1u << _index;
        AIBoardState copy{green & ~bit, red & ~bit};
        copy.green |= _color == GamePieceColor::Green ? bit : 0;
        copy.red |= _color == GamePieceColor::Red ? bit : 0;
        return copy;
    }

    friend bool operator==(const AIBoardState&, const AIBoardState&) = default;
};

// A node's move: the point index the piece now occupies and the piece's colour.
struct AICompactTileState
{
    std::uint8_t cellIndex = 0;
    GamePieceColor gamePieceColor = GamePieceColor::Black;
    friend bool operator==(const AICompactTileState&, const AICompactTileState&) = default;
};

} // namespace Quorvel::Game::Tessik::Engine
