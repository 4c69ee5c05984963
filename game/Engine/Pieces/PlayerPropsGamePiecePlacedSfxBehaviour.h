#pragma once

#include "game/Engine/Pieces/PlayerPropsGamePieceSfxBehaviourBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// Sound when the piece arrives.
class PlayerPropsGamePiecePlacedSfxBehaviour
    : public PlayerPropsGamePieceSfxBehaviourBase<GamePieceMoveCompletedEventArgs,
                                                  &PlayerPropsGamePieceController::MoveCompletedEvent>
{
};

} // namespace Quorvel::Game::Tessik::Engine
