#pragma once

#include "game/Engine/CellPosition.h"

#include <cstddef>
#include <cstdint>

namespace Quorvel::Game::Tessik::Engine
{

// One point of a board snapshot: where it is and which side's piece stands on it.
struct LevelPropsTileState
{
    enum class GamePieceColor : std::int16_t
    {
        Black = 0, // no piece
        Green = 1, // the reference side (the AI's maximizer, the recorder's starting player)
        Red = 2,
    };

    CellPosition cellPosition;
    GamePieceColor gamePieceColor = GamePieceColor::Black;

    bool Equals(const LevelPropsTileState& _other) const { return *this == _other; }
    friend bool operator==(const LevelPropsTileState&, const LevelPropsTileState&) = default;

    std::size_t GetHashCode() const
    {
        return cellPosition.GetHashCode() + static_cast<std::size_t>(gamePieceColor);
    }
};

using GamePieceColor = LevelPropsTileState::GamePieceColor;

} // namespace Quorvel::Game::Tessik::Engine
