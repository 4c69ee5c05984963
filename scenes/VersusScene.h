#pragma once

#include "game/Engine/GameSettings.h"

#include <cstdint>
#include <string>

namespace Runtime
{
class World;
}

namespace Quorvel::Game::Tessik::Scenes
{

// What differs between the two-people-on-one-device scenes.
struct VersusSceneSettings
{
    Engine::GameSettings gameSettings;
    std::string playerOneName = "Player One";
    std::string playerTwoName = "Player Two";
    // Into the turn order; negative picks the starting player at random.
    std::int32_t startingPlayerIndex = -1;
    // World units between neighbouring board points.
    float pointSpacing = 2.0f;
    // World units per second a piece slides.
    float pieceSpeed = 9.0f;
};

// A timed round (30 seconds a turn) for two players on a square board of _side points a side.
VersusSceneSettings VersusSettings(std::int32_t _side, std::int32_t _piecesPerPlayer,
                                   std::int32_t _winRowCount, float _pointSpacing);

// A round for two people on one device (the engine root, the round with two human seats, a status
// line): the board's points and lines, two players with their pieces, input, selection and recorders,
// the turn cycle, both phases and the tree that switches them, game state and end of game.
void BuildVersusScene(Runtime::World& _world, const VersusSceneSettings& _settings);

} // namespace Quorvel::Game::Tessik::Scenes
