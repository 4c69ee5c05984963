// "OnlineLoader": leads a room into its game scene, or a device without an opponent back to the lobby.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/OnlineScenes.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

const Runtime::SceneRegistration scene(OnlineLoaderSceneName, BuildOnlineLoader);

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
