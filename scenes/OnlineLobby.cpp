// "OnlineLobby" and "OnlineLobby5x5": automatic matchmaking into an online game of that board size.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/GameModes.h"
#include "scenes/OnlineScenes.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

const Runtime::SceneRegistration lobby3x3(OnlineLobbySceneName(BoardSizes[0]), [](Runtime::World& _world)
                                          { BuildOnlineLobby(_world, BoardSizes[0]); });
const Runtime::SceneRegistration lobby5x5(OnlineLobbySceneName(BoardSizes[1]), [](Runtime::World& _world)
                                          { BuildOnlineLobby(_world, BoardSizes[1]); });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
