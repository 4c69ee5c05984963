#pragma once

#include "runtime/object/Ref.h"

#include <cstdint>
#include <map>

namespace Quorvel::Game::Tessik::Engine
{
class PlayerController;
}

namespace Quorvel::Game::Tessik::Online::Multiplayer
{

// A digest of the board in the room's terms, equal on both devices while their boards agree: for each
// networked player in view-id order (the devices name the players differently, the view ids alike),
// the point of every piece by its index in the tile list, or none while the piece is a spare.
std::int32_t
NetworkBoardDigest(const std::map<std::int32_t, Runtime::Ref<Engine::PlayerController>>& _playersByViewId);

} // namespace Quorvel::Game::Tessik::Online::Multiplayer
