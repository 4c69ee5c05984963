#pragma once

#include "core/Engine/Common/MVCBase/UpdateManager.h"
#include "game/Engine/AI/AIDifficulty.h"
#include "game/Engine/AI/AISettings.h"
#include "game/Engine/CellPosition.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Game::Tessik::Engine
{
class PlayerController;
}

namespace Quorvel::Game::Tessik::Scenes
{

// What the seat part and the hand-over of a loaded scene's seat share.

// The AI's settings and its two board-states managers, once per scene, under _parent.
void AddComputerManagers(Runtime::GameObject& _parent, Core::Engine::UpdateManager& _updateManager,
                         const Engine::AISettings& _aiSettings);

// The two AI behaviours that choose the seat's piece and its point, on the seat's controller object.
void AddComputerPlayer(Engine::PlayerController& _seat, const Engine::AISettings& _aiSettings);

// Throws std::invalid_argument for a board the perfect player cannot solve (more than 9 points).
void RequirePerfectBoard(Engine::Vector2Int _boardSize);
// The perfect player's behaviour, on the seat's controller object.
void AddPerfectPlayer(Engine::PlayerController& _seat);
// The behaviour of the Easy, Hard or Perfect computer, on the seat's controller object.
void AddPlayOpponent(Engine::PlayerController& _seat, Engine::AIDifficulty _difficulty,
                     const Engine::AISettings& _aiSettings);

} // namespace Quorvel::Game::Tessik::Scenes
