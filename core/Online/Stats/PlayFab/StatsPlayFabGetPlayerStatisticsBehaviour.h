/*
 * Declares the component that turns a look-up request on the statistics controller into a service
 * call and its reply into an event.
 */
#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBaseSingleton.h"
#include "core/Online/Stats/PlayFab/StatsPlayFabController.h"

#include <nlohmann/json.hpp>

namespace Quorvel::Core::Online
{

// Looks the named statistics of the signed-in player up at the service.
class StatsPlayFabGetPlayerStatisticsBehaviour
    : public Engine::BehaviourBaseSingleton<StatsPlayFabGetPlayerStatisticsBehaviour>
{
public:
    void Init() override {}

protected:
    void OnSingletonAwake() override;

private:
    void HandleGetPlayerStatistics(Runtime::EventSender _sender,
                                   StatsPlayFabGetPlayerStatisticsEventArgs& _args);
    void GetPlayerStatisticsResult_Callback(const nlohmann::json& _result);

    // Null until OnSingletonAwake subscribes, and still null if there was no controller then.
    Runtime::EventHandler<StatsPlayFabGetPlayerStatisticsEventArgs>* getPlayerStatisticsEventHandlerToken =
        nullptr;
};

} // namespace Quorvel::Core::Online
