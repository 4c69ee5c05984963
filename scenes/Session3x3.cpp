// "Session3x3": a session of rounds against the computer under a three-minute count-down, ending on
// its summary, on the 3x3 board.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/GameModeScene.h"
#include "scenes/GameModes.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

const Runtime::SceneRegistration scene("Session3x3",
                                       [](Runtime::World& _world) {
                                           BuildGameModeScene(_world, GameModeSettings(GameModes[2], "3x3"));
                                       });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
