// "Computer5x5": one person against the computer on a 5 x 5 board, five pieces each, four in a row wins, 30
// seconds a turn; the computer is player two.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/ComputerScene.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

const Runtime::SceneRegistration computer5x5("Computer5x5", [](Runtime::World& _world)
                                             { BuildComputerScene(_world, ComputerRound(5, 5, 4, 1.5f)); });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
