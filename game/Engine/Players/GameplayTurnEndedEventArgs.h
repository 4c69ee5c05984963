#pragma once

#include "game/Engine/Players/GameplayTurnEventArgs.h"

namespace Quorvel::Game::Tessik::Engine
{

// Raised at the gameplay hub when a turn ends; Player is the player who just moved.
class GameplayTurnEndedEventArgs : public GameplayTurnEventArgs
{
public:
    using GameplayTurnEventArgs::GameplayTurnEventArgs;
};

} // namespace Quorvel::Game::Tessik::Engine
