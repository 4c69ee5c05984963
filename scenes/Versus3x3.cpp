// "Versus3x3": two people on one device on a 3 x 3 board, three pieces each, three in a row wins, 30 seconds
// a turn.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/VersusScene.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

VersusSceneSettings Versus3x3Settings()
{
    VersusSceneSettings settings;
    settings.gameSettings.boardSize = {3, 3};
    settings.gameSettings.gamePiecesPerPlayer = 3;
    settings.gameSettings.winRowCount = 3;
    settings.gameSettings.maxPlayers = 2;
    settings.gameSettings.playerTurnTime = 30;
    settings.gameSettings.enablePlayerTurnTime = true;
    settings.pointSpacing = 2.0f;
    return settings;
}

const Runtime::SceneRegistration versus3x3("Versus3x3", [](Runtime::World& _world)
                                           { BuildVersusScene(_world, Versus3x3Settings()); });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
