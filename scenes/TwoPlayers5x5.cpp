// "TwoPlayers5x5": Two people on one device, on the 5x5 board.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/GameModeScene.h"
#include "scenes/GameModes.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

const Runtime::SceneRegistration scene("TwoPlayers5x5",
                                       [](Runtime::World& _world) {
                                           BuildGameModeScene(_world, GameModeSettings(GameModes[0], "5x5"));
                                       });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
