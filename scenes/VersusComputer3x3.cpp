// "VersusComputer3x3": one person (green) against the computer (red) on the 3x3 board, single rounds.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/GameModeScene.h"
#include "scenes/GameModes.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

const Runtime::SceneRegistration scene("VersusComputer3x3",
                                       [](Runtime::World& _world) {
                                           BuildGameModeScene(_world, GameModeSettings(GameModes[1], "3x3"));
                                       });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
