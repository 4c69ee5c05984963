// "Perfect3x3": one person (green) against the perfect opponent (red) on the 3x3 board, single rounds.
// The mode has no 5x5 scene: the perfect player solves small boards only.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/GameModeScene.h"
#include "scenes/GameModes.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

const Runtime::SceneRegistration scene("Perfect3x3",
                                       [](Runtime::World& _world)
                                       {
                                           GameModeSceneSettings settings =
                                               GameModeSettings(GameModes[3], "3x3");
                                           settings.seats[1].kind = SeatKind::Perfect;
                                           BuildGameModeScene(_world, settings);
                                       });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
