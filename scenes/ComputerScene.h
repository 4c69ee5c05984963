#pragma once

#include "game/Engine/AI/AISettings.h"
#include "scenes/VersusScene.h"
#include "scenes/parts/SceneParts.h"

namespace Runtime
{
class World;
}

namespace Quorvel::Game::Tessik::Engine
{
class PlayerController;
}

namespace Quorvel::Game::Tessik::Scenes
{

// A versus round in which player two is the computer.
struct ComputerSceneSettings
{
    VersusSceneSettings versus;
    // The search's settings; the perfect player reads none.
    Engine::AISettings aiSettings;
    // Who plays the computer's seat: the tree search (Computer), or the perfect player of the small
    // board (Perfect).
    SeatKind opponent = SeatKind::Computer;
};

// The shipped computer rounds: square boards, two players, 30 seconds a turn, the computer as player
// two with the AI defaults (20 deep, 10000 ms a step).
ComputerSceneSettings ComputerRound(std::int32_t _side, std::int32_t _piecesPerPlayer,
                                    std::int32_t _winRowCount, float _pointSpacing);

// The engine root, the round with a human seat and the computer's seat (its manager the
// PlayerAIManager, ID -1), and a status line.
void BuildComputerScene(Runtime::World& _world, const ComputerSceneSettings& _settings);

// Hands one seat of a loaded scene to the computer: its human input goes and the two AI behaviours
// come; the scene gets the AI's managers unless it has them. The seat then decides from its next turn
// start, or from a direct SelectGamePiece.
void HandSeatToComputer(Runtime::World& _world, Engine::PlayerController& _player,
                        const Engine::AISettings& _aiSettings);

// Hands one seat of a loaded scene to the perfect opponent: its human input goes and the perfect
// player's behaviour comes. Small boards only: on a larger one it throws std::invalid_argument and
// changes nothing. The seat then plays from its next turn start, or from a direct PlayTurn.
void HandSeatToPerfectPlayer(Runtime::World& _world, Engine::PlayerController& _player);

// Hands every seat that a person plays on this device to the computer, in a scene already loaded
// (its players keep their managers). Returns the number of seats handed over.
int HandHumanSeatsToComputer(Runtime::World& _world, const Engine::AISettings& _aiSettings);

} // namespace Quorvel::Game::Tessik::Scenes
