#pragma once

#include "core/Online/Multiplayer/Photon/PhotonConfig.h"

#include <string>
#include <string_view>

namespace Runtime
{
class World;
}

namespace Quorvel::Game::Tessik::Scenes
{

inline constexpr const char* OnlineLoaderSceneName = "OnlineLoader";
inline constexpr const char* OnlineRoomsSceneName = "OnlineRooms";

// The online game scene of a board size ("3x3" or "5x5"): "Online3x3".
std::string OnlineGameSceneName(std::string_view _boardSize);
// The lobby that matches automatically into games of that board size: "OnlineLobby" for 3x3,
// "OnlineLobby5x5" for 5x5.
std::string OnlineLobbySceneName(std::string_view _boardSize);

// Rooms of two, started at two, on the online game scenes of that board size.
Core::Online::Multiplayer::PhotonConfig OnlineConfig(std::string_view _boardSize);

// The lobby with automatic matchmaking: the connection icon and its reason, the room status, and the
// way back to the main menu.
void BuildOnlineLobby(Runtime::World& _world, std::string_view _boardSize);
// Create or join a room by name (a text entry), then Start loads the 3x3 game for both.
void BuildOnlineRooms(Runtime::World& _world);
// The scene that leads into the room's game: back to the lobby without a connection or an opponent,
// else the master loads the game for both.
void BuildOnlineLoader(Runtime::World& _world);
// The networked round with the HUD, the disconnect notice and the online result panel.
void BuildOnlineGameScene(Runtime::World& _world, std::string_view _boardSize);

} // namespace Quorvel::Game::Tessik::Scenes
