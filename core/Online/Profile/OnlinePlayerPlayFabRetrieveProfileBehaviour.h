/*
 * Declares the listener that answers profile requests: it subscribes on awake, calls the service
 * for each request and raises the result from the call's callback.
 */
#pragma once

#include "core/Online/Profile/OnlinePlayerPlayFabRetrieveBehaviourBase.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Quorvel::Core::Online
{

// Fetches a player's profile from the service when the profile chain asks for it.
class OnlinePlayerPlayFabRetrieveProfileBehaviour
    : public OnlinePlayerPlayFabRetrieveBehaviourBase<OnlinePlayerPlayFabRetrieveProfileBehaviour>
{
protected:
    void OnSingletonAwake() override;

private:
    void HandleRetrieveOnlinePlayerProfile(Runtime::EventSender _sender,
                                           RetrieveOnlinePlayerProfileEventArgs& _args);
    void GetPlayerProfileResult_Callback(const std::string& _requestedId, const nlohmann::json& _result);

    // Empty until OnSingletonAwake; afterwards one object is refilled for each answer, so
    // receivers must copy what they keep.
    std::optional<OnlinePlayerProfileRetrievedEventArgs> onlinePlayerProfileRetrievedEventArgs;
    // Stays null when no profile controller was found on awake.
    Runtime::EventHandler<RetrieveOnlinePlayerProfileEventArgs>*
        retrieveOnlinePlayerProfileEventHandlerToken = nullptr;
};

} // namespace Quorvel::Core::Online
