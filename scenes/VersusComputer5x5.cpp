// "VersusComputer5x5": one person (green) against the computer (red) on the 5x5 board, single rounds.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/GameModeScene.h"
#include "scenes/GameModes.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

const Runtime::SceneRegistration scene("VersusComputer5x5",
                                       [](Runtime::World& _world) {
                                           BuildGameModeScene(_world, GameModeSettings(GameModes[1], "5x5"));
                                       });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
