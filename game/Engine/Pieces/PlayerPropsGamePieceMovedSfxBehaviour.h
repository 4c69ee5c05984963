#pragma once

#include "game/Engine/Pieces/PlayerPropsGamePieceSfxBehaviourBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// Sound when a move is ordered, also one the motion ignores because the piece is still moving.
class PlayerPropsGamePieceMovedSfxBehaviour
    : public PlayerPropsGamePieceSfxBehaviourBase<GamePieceMoveEventArgs,
                                                  &PlayerPropsGamePieceController::MoveEvent>
{
};

} // namespace Quorvel::Game::Tessik::Engine
