#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBaseSingleton.h"
#include "core/Engine/GameState/GameStateController.h"
#include "core/Engine/GameState/GameStateEndedEventArgs.h"
#include "core/Online/Stats/PlayFab/StatPlayFabBase.h"
#include "core/Online/Stats/PlayFab/StatsPlayFabController.h"
#include "runtime/loop/Routine.h"
#include "runtime/object/Ref.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Quorvel::Core::Online
{

// When the game ends, waits until every statistic is ready, then uploads them in one cloud-script
// call and, once it is answered, raises GameOverServerUpdatedEvent.
class StatsPlayFabGameOverServerUpdateBehaviour
    : public Engine::BehaviourBaseSingleton<StatsPlayFabGameOverServerUpdateBehaviour>
{
public:
    Runtime::Ref<StatsPlayFabController> statsPlayFabController;
    std::string cloudScriptFunctionName = "RecordGameOver";
    // Empty entries count as ready and are skipped with a warning.
    std::vector<Runtime::Ref<StatPlayFabBase>> stats;

    void Init() override {}

protected:
    void OnSingletonAwake() override;

private:
    void HandleGameEndedChanged(Runtime::EventSender _sender, Engine::GameStateEndedEventArgs& _args);
    Runtime::Routine WaitUntilStatsReady();
    bool AreStatsReady() const;
    void SendStatsToServer();
    void ExecuteCloudScriptResult_Callback(const nlohmann::json& _result);

    Runtime::Ref<Engine::GameStateController> gameStateController;
    Runtime::EventHandler<Engine::GameStateEndedEventArgs>* gameStateEndedEventHandlerToken = nullptr;
    std::optional<StatsPlayFabGameOverServerUpdatedEventArgs> gameOverServerUpdatedEventArgs;
};

} // namespace Quorvel::Core::Online
