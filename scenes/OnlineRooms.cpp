// "OnlineRooms": create or join a room by name, then start the game for both.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/OnlineScenes.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

const Runtime::SceneRegistration scene(OnlineRoomsSceneName, BuildOnlineRooms);

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
