#pragma once

#include "core/Engine/GameState/IEndGame.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Engine
{

class PlayerController;

// Why a round ended, built new for each end of game; Player is the winner.
class EndGameBase : public Core::Engine::IEndGame
{
public:
    Runtime::Ref<PlayerController> Player;

protected:
    explicit EndGameBase(Runtime::Ref<PlayerController> _player) : Player(_player) {}
};

} // namespace Quorvel::Game::Tessik::Engine
