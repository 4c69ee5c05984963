#pragma once

#include "game/Engine/Players/PlayerManagerBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// The computer player; -1 marks the computer as winner in the round statistics.
class PlayerAIManager : public PlayerManagerBase<PlayerAIManager>
{
public:
    PlayerAIManager() : PlayerManagerBase(-1) {}
};

} // namespace Quorvel::Game::Tessik::Engine
