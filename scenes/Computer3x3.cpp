// "Computer3x3": one person against the computer on a 3 x 3 board, three pieces each, three in a row wins, 30
// seconds a turn; the computer is player two.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/ComputerScene.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

const Runtime::SceneRegistration computer3x3("Computer3x3", [](Runtime::World& _world)
                                             { BuildComputerScene(_world, ComputerRound(3, 3, 3, 2.0f)); });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
