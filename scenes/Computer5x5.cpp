// "Computer5x5": one person against the computer on a 5 x 5 board, five pieces each, four in a row wins, 30
// seconds a turn; the computer is player two, looking at most 20 moves ahead within 10 seconds a step.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/ComputerScene.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

ComputerSceneSettings Computer5x5Settings()
{
    ComputerSceneSettings settings;
    Engine::GameSettings& game = settings.versus.gameSettings;
    game.boardSize = {5, 5};
    game.gamePiecesPerPlayer = 5;
    game.winRowCount = 4;
    game.maxPlayers = 2;
    game.playerTurnTime = 30;
    game.enablePlayerTurnTime = true;
    settings.versus.pointSpacing = 1.5f;
    settings.versus.playerOneName = "Player";
    settings.versus.playerTwoName = "Computer";
    settings.aiSettings.minMaxDepth = 20;
    settings.aiSettings.timeout = 10000;
    return settings;
}

const Runtime::SceneRegistration computer5x5("Computer5x5", [](Runtime::World& _world)
                                             { BuildComputerScene(_world, Computer5x5Settings()); });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
