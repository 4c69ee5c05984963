#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBaseSingleton.h"
#include "core/Engine/GameState/GameStateChangedEventArgs.h"
#include "core/Engine/GameState/GameStateController.h"
#include "runtime/object/Ref.h"

#include <string>

namespace Quorvel::Core::Online
{

// Runs a tracking function of the cloud script when the game ends, with the level and game mode.
class TrackingPlayFabPlayerGameOverBehaviour
    : public Engine::BehaviourBaseSingleton<TrackingPlayFabPlayerGameOverBehaviour>
{
public:
    std::string cloudScriptFunctionName = "TrackGameOver";

    void Init() override {}

protected:
    void OnSingletonAwake() override;

private:
    void HandleGameStateChanged(Runtime::EventSender _sender, Engine::GameStateChangedEventArgs& _args);

    Runtime::Ref<Engine::GameStateController> gameStateController;
    Runtime::EventHandler<Engine::GameStateChangedEventArgs>* gameStateChangedEventHandlerToken = nullptr;
};

} // namespace Quorvel::Core::Online
