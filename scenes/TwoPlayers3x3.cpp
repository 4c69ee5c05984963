// "TwoPlayers3x3": Two people on one device, on the 3x3 board.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/GameModeScene.h"
#include "scenes/GameModes.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

const Runtime::SceneRegistration scene("TwoPlayers3x3",
                                       [](Runtime::World& _world) {
                                           BuildGameModeScene(_world, GameModeSettings(GameModes[0], "3x3"));
                                       });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
