/*
 * Answers look-up requests raised on StatsPlayFabController. A request's names go to the service
 * as StatisticNames; the reply is turned into a map from name to value and raised as
 * PlayerStatisticsRetrieved on the same controller. A failed call is logged as a warning and
 * raises no event, so a requester gets no answer then.
 */
#include "core/Online/Stats/PlayFab/StatsPlayFabGetPlayerStatisticsBehaviour.h"

#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"
#include "core/System/Logging/Logging.h"

namespace Quorvel::Core::Online
{

void StatsPlayFabGetPlayerStatisticsBehaviour::OnSingletonAwake()
{
    auto* controller = StatsPlayFabController::Instance();
    AttachToController(controller);
    if (controller != nullptr)
    {
        getPlayerStatisticsEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *controller, controller->GetPlayerStatisticsEvent,
            [this](Runtime::EventSender _sender, StatsPlayFabGetPlayerStatisticsEventArgs& _args)
            { HandleGetPlayerStatistics(_sender, _args); });
    }
}

void StatsPlayFabGetPlayerStatisticsBehaviour::HandleGetPlayerStatistics(
    Runtime::EventSender, StatsPlayFabGetPlayerStatisticsEventArgs& _args)
{
    PlayFabClientAPI::CallFor(
        *this, PlayFabClientAPI::Operation::GetPlayerStatistics, {{"StatisticNames", _args.StatNames}},
        [this](const nlohmann::json& _result) { GetPlayerStatisticsResult_Callback(_result); },
        [](const PlayFabError& _error)
        {
            CoreSystem::Logging::Live()->Log(CoreSystem::Logging::LogType::Warn, _error.GenerateErrorReport(),
                                             "HandleGetPlayerStatistics");
        });
}

void StatsPlayFabGetPlayerStatisticsBehaviour::GetPlayerStatisticsResult_Callback(
    const nlohmann::json& _result)
{
    CoreSystem::Logging::Live()->Log(CoreSystem::Logging::LogType::Info, "Player Statistics Retrieved.");
    StatsPlayFabPlayerStatisticsRetrievedEventArgs args;
    // A reply without a Statistics array still raises the event below, with an empty map.
    if (const auto statistics = _result.find("Statistics");
        statistics != _result.end() && statistics->is_array())
    {
        for (const auto& statistic : *statistics)
        {
            // A missing Value becomes 0, a missing name the empty text, and a repeated name keeps
            // its last value: A with 3 followed by A with 5 yields 5.
            args.Stats.insert_or_assign(statistic.value("StatisticName", std::string()),
                                        statistic.value("Value", 0));
        }
    }
    if (auto* controller = StatsPlayFabController::Instance())
    {
        controller->PlayerStatisticsRetrieved(this, args);
    }
}

} // namespace Quorvel::Core::Online
