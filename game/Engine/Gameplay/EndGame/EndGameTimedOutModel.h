#pragma once

#include "game/Engine/Gameplay/EndGame/EndGameBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// The other player's turn time ran out; Player is the opponent of the one who timed out, and
// TimedOutPlayer, when known, the one whose time ran out.
class EndGameTimedOutModel : public EndGameBase
{
public:
    explicit EndGameTimedOutModel(Runtime::Ref<PlayerController> _player,
                                  Runtime::Ref<PlayerController> _timedOutPlayer = {})
        : EndGameBase(_player), TimedOutPlayer(_timedOutPlayer)
    {
    }

    bool TimedOut = true;
    Runtime::Ref<PlayerController> TimedOutPlayer;
};

} // namespace Quorvel::Game::Tessik::Engine
