#pragma once

#include "game/Engine/Players/PlayerManagerBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// Player two: the second person on the device, or the remote player.
class PlayerTwoManager : public PlayerManagerBase<PlayerTwoManager>
{
public:
    PlayerTwoManager() : PlayerManagerBase(2) {}
};

} // namespace Quorvel::Game::Tessik::Engine
