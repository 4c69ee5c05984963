#pragma once

#include "game/Engine/Players/GameplayTurnEventArgs.h"

namespace Quorvel::Game::Tessik::Engine
{

// Raised at the gameplay hub when a turn starts; Player is the player on turn.
class GameplayTurnStartedEventArgs : public GameplayTurnEventArgs
{
public:
    using GameplayTurnEventArgs::GameplayTurnEventArgs;
};

} // namespace Quorvel::Game::Tessik::Engine
