// "Versus5x5": two people on one device on a 5 x 5 board, five pieces each, four in a row wins, 30 seconds a
// turn.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/VersusScene.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

VersusSceneSettings Versus5x5Settings()
{
    VersusSceneSettings settings;
    settings.gameSettings.boardSize = {5, 5};
    settings.gameSettings.gamePiecesPerPlayer = 5;
    settings.gameSettings.winRowCount = 4;
    settings.gameSettings.maxPlayers = 2;
    settings.gameSettings.playerTurnTime = 30;
    settings.gameSettings.enablePlayerTurnTime = true;
    settings.pointSpacing = 1.5f;
    return settings;
}

const Runtime::SceneRegistration versus5x5("Versus5x5", [](Runtime::World& _world)
                                           { BuildVersusScene(_world, Versus5x5Settings()); });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
