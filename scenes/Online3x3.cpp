// "Online3x3": a round on the 3x3 board against the player on the other device, through the room service.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/GameModes.h"
#include "scenes/OnlineScenes.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

const Runtime::SceneRegistration scene(OnlineGameSceneName(BoardSizes[0]), [](Runtime::World& _world)
                                       { BuildOnlineGameScene(_world, BoardSizes[0]); });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
