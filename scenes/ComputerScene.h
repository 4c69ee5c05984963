#pragma once

#include "game/Engine/AI/AISettings.h"
#include "scenes/VersusScene.h"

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
    Engine::AISettings aiSettings;
};

// Builds the versus round and hands player two's seat to the computer: its manager becomes the
// PlayerAIManager (ID -1), its human input goes, the two AI behaviours come, and the scene gets
// the AI's managers.
void BuildComputerScene(Runtime::World& _world, const ComputerSceneSettings& _settings);

// Hands one seat to the computer: its human input goes and the two AI behaviours come; the scene
// gets the AI's managers unless it has them. Before the scene is created, or in a running round
// (the seat then decides from its next turn start, or from a direct SelectGamePiece).
void HandSeatToComputer(Runtime::World& _world, Engine::PlayerController& _player,
                        const Engine::AISettings& _aiSettings);

// Hands every seat that a person plays on this device to the computer, in a scene already loaded
// (its players keep their managers). Returns the number of seats handed over.
int HandHumanSeatsToComputer(Runtime::World& _world, const Engine::AISettings& _aiSettings);

} // namespace Quorvel::Game::Tessik::Scenes
