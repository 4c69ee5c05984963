/*
 * Turns a profile request event into a PlayFab GetPlayerProfile call and builds an
 * OnlinePlayerProfile from the JSON answer. The result goes back through the profile controller
 * that carried the request, with the service's own JSON object beside it. PlayerData is not filled
 * here; that is the work of the data request the manager sends next. A failed call is only logged
 * and raises no answer.
 */
#include "core/Online/Profile/OnlinePlayerPlayFabRetrieveProfileBehaviour.h"

#include "core/Online/Common/UtcTime.h"
#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/ClassName.h"

namespace Quorvel::Core::Online
{
namespace
{

// Gives no time when the field is missing or is not text; otherwise the result is whatever
// ParseUtcTime makes of the text.
std::optional<UtcTime> TimeIn(const nlohmann::json& _object, const char* _field)
{
    const auto found = _object.find(_field);
    return found != _object.end() && found->is_string() ? ParseUtcTime(found->get_ref<const std::string&>())
                                                        : std::nullopt;
}

} // namespace

void OnlinePlayerPlayFabRetrieveProfileBehaviour::OnSingletonAwake()
{
    if (auto* controller = AttachAndFindProfileController())
    {
        retrieveOnlinePlayerProfileEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *controller, onlinePlayerProfileController->RetrieveOnlinePlayerProfileEvent,
            [this](Runtime::EventSender _sender, RetrieveOnlinePlayerProfileEventArgs& _args)
            { HandleRetrieveOnlinePlayerProfile(_sender, _args); });
    }
    // Created whether or not a controller was found, since the result callback dereferences it
    // unconditionally.
    onlinePlayerProfileRetrievedEventArgs.emplace(this);
}

void OnlinePlayerPlayFabRetrieveProfileBehaviour::HandleRetrieveOnlinePlayerProfile(
    Runtime::EventSender, RetrieveOnlinePlayerProfileEventArgs& _args)
{
    // Read now: the arguments object is reused by the next request.
    std::string requestedId = _args.OnlinePlayerId();
    // Nested braces whose entries are pairs starting with a text become JSON objects. The five
    // constraints match the five optional parts read in GetPlayerProfileResult_Callback, so a new
    // field there needs its flag here.
    nlohmann::json request = {{"PlayFabId", requestedId},
                              {"ProfileConstraints",
                               {{"ShowAvatarUrl", true},
                                {"ShowStatistics", true},
                                {"ShowCreated", true},
                                {"ShowDisplayName", true},
                                {"ShowLastLogin", true}}}};
    // The callbacks can run after this method has returned, so the success callback captures its
    // own copy of the id.
    PlayFabClientAPI::CallFor(
        *this, PlayFabClientAPI::Operation::GetPlayerProfile, std::move(request),
        [this, requestedId](const nlohmann::json& _result)
        { GetPlayerProfileResult_Callback(requestedId, _result); },
        [this](const PlayFabError& _error) { PlayFabError_Callback(_error); });
}

void OnlinePlayerPlayFabRetrieveProfileBehaviour::GetPlayerProfileResult_Callback(
    const std::string& _requestedId, const nlohmann::json& _result)
{
    const std::string name = Runtime::ClassNameOf(*this);
    // Without a PlayerProfile in the answer this is an empty object, which keeps the lookups below
    // valid: they then find nothing and use their fallbacks.
    const nlohmann::json servicePlayerProfile = _result.value("PlayerProfile", nlohmann::json::object());
    auto profile = std::make_shared<OnlinePlayerProfile>();
    // Taken from the answer, not from the request. The manager uses this id for its data request.
    profile->OnlineId = servicePlayerProfile.value("PlayerId", std::string());
    if (auto* log = CoreSystem::Logging::Instance())
    {
        log->Log("{0}.GetPlayerProfileResult_Callback - Profile Id = {1}", name, _requestedId);
        log->Log("{0}.ProcessPlayerProfile - PlayFab id: {1}", name, profile->OnlineId);
    }
    // A missing or null address leaves AvatarUrl at its default.
    if (const auto avatar = servicePlayerProfile.find("AvatarUrl");
        avatar != servicePlayerProfile.end() && avatar->is_string())
    {
        profile->AvatarUrl = avatar->get<std::string>();
    }
    profile->DisplayName = servicePlayerProfile.value("DisplayName", std::string());
    profile->Created = TimeIn(servicePlayerProfile, "Created");
    profile->LastLogin = TimeIn(servicePlayerProfile, "LastLogin");
    if (const auto statistics = servicePlayerProfile.find("Statistics");
        statistics != servicePlayerProfile.end() && statistics->is_array())
    {
        for (const auto& statistic : *statistics)
        {
            OnlinePlayerProfileStat stat{statistic.value("Name", std::string()), statistic.value("Value", 0)};
            // Stats is keyed by name and a later entry replaces an earlier one: "kills" with 3 and
            // then "kills" with 5 leaves 5.
            profile->Stats.insert_or_assign(stat.Name, stat);
        }
    }
    onlinePlayerProfileRetrievedEventArgs->SetOnlinePlayerProfile(this, std::move(profile));
    // The JSON is passed by value, so the arguments keep their own copy after this function's
    // object is gone.
    onlinePlayerProfileRetrievedEventArgs->SetServicePlayerProfile(this, servicePlayerProfile);
    if (onlinePlayerProfileController)
    {
        onlinePlayerProfileController->OnlinePlayerProfileRetrieved(this,
                                                                    *onlinePlayerProfileRetrievedEventArgs);
    }
}

} // namespace Quorvel::Core::Online
