#pragma once

#include "core/Online/Profile/OnlinePlayerPlayFabRetrieveBehaviourBase.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Quorvel::Core::Online
{

// Fetches a player's read-only player data from the service when the profile chain asks for it.
class OnlinePlayerPlayFabRetrievePlayerDatasBehaviour
    : public OnlinePlayerPlayFabRetrieveBehaviourBase<OnlinePlayerPlayFabRetrievePlayerDatasBehaviour>
{
protected:
    void OnSingletonAwake() override;

private:
    void HandleRetrieveOnlinePlayerData(Runtime::EventSender _sender,
                                        RetrieveOnlinePlayerDataEventArgs& _args);
    void GetUserDataResult_Callback(const std::string& _requestedId, const nlohmann::json& _result);

    std::optional<OnlinePlayerDataRetrievedEventArgs> onlinePlayerDataRetrievedEventArgs;
    Runtime::EventHandler<RetrieveOnlinePlayerDataEventArgs>* retrieveOnlinePlayerDataEventHandlerToken =
        nullptr;
};

} // namespace Quorvel::Core::Online
