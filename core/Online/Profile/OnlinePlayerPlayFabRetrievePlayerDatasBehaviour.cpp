/*
 * Turns a player data request event into a PlayFab GetUserReadOnlyData call and reports the answer
 * as a map from key to text. The answer is raised on the same profile controller that carried the
 * request. When the call fails, the error is logged and no answer event follows.
 */
#include "core/Online/Profile/OnlinePlayerPlayFabRetrievePlayerDatasBehaviour.h"

#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"

namespace Quorvel::Core::Online
{

void OnlinePlayerPlayFabRetrievePlayerDatasBehaviour::OnSingletonAwake()
{
    if (auto* controller = AttachAndFindProfileController())
    {
        retrieveOnlinePlayerDataEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *controller, onlinePlayerProfileController->RetrieveOnlinePlayerDataEvent,
            [this](Runtime::EventSender _sender, RetrieveOnlinePlayerDataEventArgs& _args)
            { HandleRetrieveOnlinePlayerData(_sender, _args); });
    }
    // Filled even when no profile controller was found, because the result callback uses it
    // without a check.
    onlinePlayerDataRetrievedEventArgs.emplace(this);
}

void OnlinePlayerPlayFabRetrievePlayerDatasBehaviour::HandleRetrieveOnlinePlayerData(
    Runtime::EventSender, RetrieveOnlinePlayerDataEventArgs& _args)
{
    std::string requestedId = _args.OnlinePlayerId(); // read now: the arguments are reused
    PlayFabClientAPI::CallFor(
        *this, PlayFabClientAPI::Operation::GetUserReadOnlyData, {{"PlayFabId", requestedId}},
        [this, requestedId](const nlohmann::json& _result)
        { GetUserDataResult_Callback(requestedId, _result); },
        [this](const PlayFabError& _error) { PlayFabError_Callback(_error); });
}

void OnlinePlayerPlayFabRetrievePlayerDatasBehaviour::GetUserDataResult_Callback(
    const std::string& _requestedId, const nlohmann::json& _result)
{
    std::map<std::string, std::string> playerData;
    // If Data is missing or not an object, the map stays empty and the answer is still raised, so
    // the chain goes on to its end.
    if (const auto data = _result.find("Data"); data != _result.end() && data->is_object())
    {
        for (const auto& [key, record] : data->items())
        {
            // A record such as "playerLevel": {"Value": "7"} becomes playerLevel with the text
            // "7". Records without a text Value are left out.
            if (record.is_object() && record.contains("Value") && record["Value"].is_string())
            {
                playerData[key] = record["Value"].get<std::string>();
            }
        }
    }
    if (auto* log = CoreSystem::Logging::Instance())
    {
        const std::string name = Runtime::ClassNameOf(*this);
        log->Log("{0}.GetUserDataResult_Callback - Profile Id = {1}", name, _requestedId);
        log->Log("{0}.ProcessPlayerData - PlayerData count: {1}", name, playerData.size());
    }
    // The map is moved away here, so its size has to be logged before this. The new map replaces
    // the one from the previous answer.
    onlinePlayerDataRetrievedEventArgs->SetOnlinePlayerProfile(this, std::move(playerData));
    if (onlinePlayerProfileController)
    {
        onlinePlayerProfileController->OnlinePlayerDataRetrieved(this, *onlinePlayerDataRetrievedEventArgs);
    }
}

} // namespace Quorvel::Core::Online
