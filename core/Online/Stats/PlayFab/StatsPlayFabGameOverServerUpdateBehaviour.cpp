/*
 * Uploads the statistics of a finished game and reports the answer. GameStateEndedEvent starts a
 * routine that polls the entries of stats frame by frame, then gathers their values with the level
 * and mode into one parameter map. PlayFabCloudScriptHelperBehaviour sends that map, and its
 * result callback ends in GameOverServerUpdated on the controller. An empty stats list, a missing
 * helper or a signed-out player ends the path early, without that event.
 */
#include "core/Online/Stats/PlayFab/StatsPlayFabGameOverServerUpdateBehaviour.h"

#include "core/Online/Tracking/GameOverParameters.h"
#include "core/Online/Tracking/PlayFabCloudScriptHelperBehaviour.h"
#include "core/System/EngineManager.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/ClassName.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Core::Online
{

void StatsPlayFabGameOverServerUpdateBehaviour::OnSingletonAwake()
{
    AttachToController(statsPlayFabController.Get());
    if (auto* engine = CoreSystem::EngineManager::Instance())
    {
        gameStateController = engine->Owner().GetComponentInChildren<Engine::GameStateController>();
    }
    // Without a game state controller nothing is subscribed, so the end of a game starts no
    // upload.
    if (auto* controller = gameStateController.Get())
    {
        gameStateEndedEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *controller, controller->GameStateEndedEvent,
            [this](Runtime::EventSender _sender, Engine::GameStateEndedEventArgs& _args)
            { HandleGameEndedChanged(_sender, _args); });
    }
    // Built once and reused for every answer; ExecuteCloudScriptResult_Callback dereferences it,
    // so it has to be filled here.
    gameOverServerUpdatedEventArgs.emplace(this);
}

void StatsPlayFabGameOverServerUpdateBehaviour::HandleGameEndedChanged(Runtime::EventSender,
                                                                       Engine::GameStateEndedEventArgs&)
{
    StartRoutine(WaitUntilStatsReady());
}

Runtime::Routine StatsPlayFabGameOverServerUpdateBehaviour::WaitUntilStatsReady()
{
    while (!AreStatsReady())
    {
        co_await Runtime::NextFrame{};
    }
    SendStatsToServer();
}

bool StatsPlayFabGameOverServerUpdateBehaviour::AreStatsReady() const
{
    for (const auto& entry : stats)
    {
        const auto* stat = entry.Get();
        // Only a statistic that is present and not ready holds the upload back; an entry without a
        // Stat could otherwise block it for good.
        if (stat != nullptr && stat->Stat != nullptr && !stat->Stat->IsReady())
        {
            return false;
        }
    }
    return true;
}

void StatsPlayFabGameOverServerUpdateBehaviour::SendStatsToServer()
{
    if (stats.empty())
    {
        return;
    }
    auto parameters = GameOverParameters::LevelAndMode();
    for (const auto& entry : stats)
    {
        const auto* stat = entry.Get();
        if (stat == nullptr || stat->Stat == nullptr)
        {
            if (auto* log = CoreSystem::Logging::Instance())
            {
                log->LogWarning(
                    "{0}.SendStatsToServer - Stat GameObject [{1}] has no IStat component attached to it!",
                    Runtime::ClassNameOf(*this), stat ? stat->Owner().Name() : std::string());
            }
            continue;
        }
        // Statistics share the map with levelName and gameMode, and assignment replaces: two
        // statistics named "kills" with 3 and 5 would send 5 alone.
        parameters[stat->Stat->Name()] = stat->Stat->Value();
    }
    if (auto* cloudScript = PlayFabCloudScriptHelperBehaviour::Instance())
    {
        // The callback holds a Ref instead of a bare this, and does nothing if Get returns null
        // when the answer arrives.
        cloudScript->ExecuteCloudScript(cloudScriptFunctionName, std::move(parameters),
                                        [self = Runtime::Ref<StatsPlayFabGameOverServerUpdateBehaviour>(
                                             this)](const nlohmann::json& _result)
                                        {
                                            if (auto* behaviour = self.Get())
                                                behaviour->ExecuteCloudScriptResult_Callback(_result);
                                        });
    }
}

void StatsPlayFabGameOverServerUpdateBehaviour::ExecuteCloudScriptResult_Callback(const nlohmann::json&)
{
    if (auto* log = CoreSystem::Logging::Instance())
    {
        log->Log("{0}.ExecuteCloudScriptResult_Callback - Cloud Script executed.",
                 Runtime::ClassNameOf(*this));
    }
    if (auto* controller = statsPlayFabController.Get())
    {
        controller->GameOverServerUpdated(this, *gameOverServerUpdatedEventArgs);
    }
}

} // namespace Quorvel::Core::Online
