#pragma once

#include "game/Engine/Gameplay/EndGame/EndGameBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// The other player's turn time ran out; Player is the opponent of the one who timed out.
class EndGameTimedOutModel : public EndGameBase
{
public:
    explicit EndGameTimedOutModel(Runtime::Ref<PlayerController> _player) : EndGameBase(_player) {}

    bool TimedOut = true;
};

} // namespace Quorvel::Game::Tessik::Engine
