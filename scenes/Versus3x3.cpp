// "Versus3x3": two people on one device on a 3 x 3 board, three pieces each, three in a row wins.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/VersusScene.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

const Runtime::SceneRegistration versus3x3("Versus3x3", [](Runtime::World& _world)
                                           { BuildVersusScene(_world, VersusSettings(3, 3, 3, 2.0f)); });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
