// "Session5x5": a session of rounds against the computer under a three-minute count-down, ending on
// its summary, on the 5x5 board.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/GameModeScene.h"
#include "scenes/GameModes.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

const Runtime::SceneRegistration scene("Session5x5",
                                       [](Runtime::World& _world) {
                                           BuildGameModeScene(_world, GameModeSettings(GameModes[2], "5x5"));
                                       });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
