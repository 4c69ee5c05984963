/*
 * Fills in the settings for a timed two-player round on a square board, and builds a scene from
 * such settings: engine root, round, then status line.
 */
#include "scenes/VersusScene.h"

#include "scenes/parts/SceneParts.h"

namespace Quorvel::Game::Tessik::Scenes
{

VersusSceneSettings VersusSettings(std::int32_t _side, std::int32_t _piecesPerPlayer,
                                   std::int32_t _winRowCount, float _pointSpacing)
{
    // Player names, starting player and piece speed keep the struct's defaults.
    VersusSceneSettings settings;
    settings.gameSettings.boardSize = {_side, _side};
    settings.gameSettings.gamePiecesPerPlayer = _piecesPerPlayer;
    settings.gameSettings.winRowCount = _winRowCount;
    settings.gameSettings.maxPlayers = 2;
    settings.gameSettings.playerTurnTime = 30;
    settings.gameSettings.enablePlayerTurnTime = true;
    settings.pointSpacing = _pointSpacing;
    return settings;
}

void BuildVersusScene(Runtime::World& _world, const VersusSceneSettings& _settings)
{
    // Must come first, since both later calls add to this scene.
    ComposedScene scene = AddEngineRoot(_world, SystemSetUp::None);
    AddRound(scene, _settings, {});
    AddStatusLine(scene);
}

} // namespace Quorvel::Game::Tessik::Scenes
