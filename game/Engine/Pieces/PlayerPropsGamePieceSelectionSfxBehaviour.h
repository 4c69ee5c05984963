#pragma once

#include "game/Engine/Pieces/PlayerPropsGamePieceSfxBehaviourBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// Sound when the piece is selected.
class PlayerPropsGamePieceSelectionSfxBehaviour
    : public PlayerPropsGamePieceSfxBehaviourBase<GamePieceSelectedEventArgs,
                                                  &PlayerPropsGamePieceController::SelectedEvent>
{
};

} // namespace Quorvel::Game::Tessik::Engine
