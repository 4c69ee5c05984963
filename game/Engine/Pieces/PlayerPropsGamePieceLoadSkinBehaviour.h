#pragma once

#include "game/Engine/Pieces/PlayerPropsGamePieceBehaviourBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// At creation, replaces the piece's skin by the one chosen for its player in the skin manager, keeping
// the scene's tints. With no choice for the player the piece keeps the skin its scene gives it.
class PlayerPropsGamePieceLoadSkinBehaviour : public PlayerPropsGamePieceBehaviourBase
{
public:
    void Init() override {}

protected:
    void Awake() override;
};

} // namespace Quorvel::Game::Tessik::Engine
