/*
 * Looks for a game state controller in two steps, the engine manager's object tree first and the
 * singleton second.
 */
#include "core/Engine/Stats/EngineGameStateController.h"

#include "core/System/EngineManager.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Core::Engine
{

GameStateController* EngineGameStateController()
{
    if (auto* engineManager = CoreSystem::EngineManager::Instance())
    {
        if (auto* controller = engineManager->Owner().GetComponentInChildren<GameStateController>(true))
        {
            return controller;
        }
    }
    // Reached both without an engine manager and when its tree holds no controller.
    return GameStateController::Instance();
}

} // namespace Quorvel::Core::Engine
