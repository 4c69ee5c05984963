#pragma once

#include "core/Online/Multiplayer/Photon/PhotonConfig.h"
#include "scenes/parts/SceneParts.h"

#include <cstdint>

namespace Quorvel::Game::Tessik::Scenes
{

// The scene views of the online flow (instantiated objects number from 1001).
inline constexpr std::int32_t TurnCycleViewId = 2;
inline constexpr std::int32_t LoadLevelViewId = 998;
// The name under which the room service instantiates the networked player object.
inline constexpr const char* NetworkPlayerPrefabName = "NetworkPlayer";

// The room-service root of every scene of the online flow, after the online root (whose player-one
// profile starts the room log-in): the multiplayer hub, the persistent PhotonManager with _config, the
// marker of the online flow, and the log-in, matchmaking, room and level-loading behaviours.
void AddRoomServiceRoot(ComposedScene& _scene, const Core::Online::Multiplayer::PhotonConfig& _config);

} // namespace Quorvel::Game::Tessik::Scenes
