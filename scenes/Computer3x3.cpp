// "Computer3x3": one person against the computer on a 3 x 3 board, three pieces each, three in a row wins, 30
// seconds a turn; the computer is player two, looking at most 20 moves ahead within 10 seconds a step.
#include "runtime/scene/SceneRegistry.h"
#include "scenes/ComputerScene.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

ComputerSceneSettings Computer3x3Settings()
{
    ComputerSceneSettings settings;
    Engine::GameSettings& game = settings.versus.gameSettings;
    game.boardSize = {3, 3};
    game.gamePiecesPerPlayer = 3;
    game.winRowCount = 3;
    game.maxPlayers = 2;
    game.playerTurnTime = 30;
    game.enablePlayerTurnTime = true;
    settings.versus.pointSpacing = 2.0f;
    settings.versus.playerOneName = "Player";
    settings.versus.playerTwoName = "Computer";
    settings.aiSettings.minMaxDepth = 20;
    settings.aiSettings.timeout = 10000;
    return settings;
}

const Runtime::SceneRegistration computer3x3("Computer3x3", [](Runtime::World& _world)
                                             { BuildComputerScene(_world, Computer3x3Settings()); });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
