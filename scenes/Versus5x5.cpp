// "Versus5x5": two people on one device on a 5 x 5 board, five pieces each, four in a row wins.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/VersusScene.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

const Runtime::SceneRegistration versus5x5("Versus5x5", [](Runtime::World& _world)
                                           { BuildVersusScene(_world, VersusSettings(5, 5, 4, 1.5f)); });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
