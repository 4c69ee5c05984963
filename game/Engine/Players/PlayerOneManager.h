#pragma once

#include "game/Engine/Players/PlayerManagerBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// Player one: the local player of the device.
class PlayerOneManager : public PlayerManagerBase<PlayerOneManager>
{
public:
    PlayerOneManager() : PlayerManagerBase(1) {}
};

} // namespace Quorvel::Game::Tessik::Engine
