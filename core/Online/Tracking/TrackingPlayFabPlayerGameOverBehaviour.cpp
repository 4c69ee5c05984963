/*
 * Reports the end of a game to a cloud script. On waking it looks for the game state controller
 * below the engine manager's object and subscribes to it through this behaviour's deferred queue,
 * so the handler runs when that queue is processed, not inside the raise. States other than Ended
 * are ignored.
 */
#include "core/Online/Tracking/TrackingPlayFabPlayerGameOverBehaviour.h"

#include "core/Engine/GameState/GameStateManager.h"
#include "core/Online/Common/OnlineController.h"
#include "core/Online/Tracking/GameOverParameters.h"
#include "core/Online/Tracking/PlayFabCloudScriptHelperBehaviour.h"
#include "core/System/EngineManager.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Core::Online
{

void TrackingPlayFabPlayerGameOverBehaviour::OnSingletonAwake()
{
    AttachToController(OnlineController::Instance());
    if (auto* engine = CoreSystem::EngineManager::Instance())
    {
        gameStateController = engine->Owner().GetComponentInChildren<Engine::GameStateController>();
    }
    // With no engine manager or no controller below it, nothing is subscribed and game ends go
    // unreported.
    if (auto* controller = gameStateController.Get())
    {
        gameStateChangedEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *controller, controller->GameStateChangedEvent,
            [this](Runtime::EventSender _sender, Engine::GameStateChangedEventArgs& _args)
            { HandleGameStateChanged(_sender, _args); });
    }
}

void TrackingPlayFabPlayerGameOverBehaviour::HandleGameStateChanged(Runtime::EventSender,
                                                                    Engine::GameStateChangedEventArgs& _args)
{
    if (_args.State() != Engine::GameState::Ended)
    {
        return;
    }
    if (auto* cloudScript = PlayFabCloudScriptHelperBehaviour::Instance())
    {
        // The name is read at each call, so changing the field after waking still takes effect.
        cloudScript->ExecuteCloudScript(cloudScriptFunctionName, GameOverParameters::LevelAndMode());
    }
}

} // namespace Quorvel::Core::Online
