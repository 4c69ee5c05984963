/*
 * Sends cloud script calls for other components and logs how they went. ExecuteCloudScript checks
 * the sign-in, stamps the application's version on the parameters, and hands the request to
 * PlayFabClientAPI. The result goes either to the caller's callback or to the logging handler
 * here, never to both; errors come to PlayFabError_Callback in either case.
 */
#include "core/Online/Tracking/PlayFabCloudScriptHelperBehaviour.h"

#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"
#include "core/Online/PlayFab/Login/PlayFabController.h"
#include "core/System/App/AppInfoManager.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/ClassName.h"

namespace Quorvel::Core::Online
{

void PlayFabCloudScriptHelperBehaviour::OnSingletonAwake()
{
    AttachToController(PlayFabController::Instance());
}

void PlayFabCloudScriptHelperBehaviour::ExecuteCloudScript(const std::string& _functionName,
                                                           nlohmann::ordered_json _functionParameter,
                                                           ResultCallback _resultCallback)
{
    if (!PlayFabClientAPI::IsClientLoggedIn())
    {
        CoreSystem::Logging::Live()->LogWarning(
            "{0}.ExecuteCloudScript - Cannot execute CloudScript call as no user is currently logged-in!",
            Runtime::ClassNameOf(*this));
        // The callback is not called on this path, so callers must not wait for it.
        return;
    }
    // Stands in when there is no AppInfoManager, so both version keys are still sent; it has to
    // outlive the reference bound below.
    const Engine::AppInfo fallback;
    const auto* appInfoManager = Engine::AppInfoManager::Instance();
    const Engine::AppInfo& appInfo = appInfoManager ? appInfoManager->AppInfo() : fallback;
    // Assigned after the caller filled the map, so entries already using these two keys are
    // overwritten.
    _functionParameter["VersionNumber"] = appInfo.VersionNumber();
    _functionParameter["VersionString"] = appInfo.Version();
    // The ordered map is turned into plain json through its text; plain json sorts its keys, so
    // the caller's insertion order ends here.
    nlohmann::json request = {{"FunctionName", _functionName},
                              {"FunctionParameter", nlohmann::json::parse(_functionParameter.dump())},
                              {"GeneratePlayStreamEvent", true}};
    if (!_resultCallback)
    {
        _resultCallback = [this](const nlohmann::json& _result)
        { ExecuteCloudScriptResult_Callback(_result); };
    }
    PlayFabClientAPI::CallFor(*this, PlayFabClientAPI::Operation::ExecuteCloudScript, std::move(request),
                              std::move(_resultCallback),
                              [this](const PlayFabError& _error) { PlayFabError_Callback(_error); });
}

void PlayFabCloudScriptHelperBehaviour::ExecuteCloudScriptResult_Callback(const nlohmann::json& _result)
{
    auto* log = CoreSystem::Logging::Instance();
    if (log == nullptr)
    {
        return;
    }
    const std::string name = Runtime::ClassNameOf(*this);
    log->Log("{0}.ExecuteCloudScriptResult_Callback - Cloud Script executed.", name);
    const auto functionResult = _result.find("FunctionResult");
    // find gives end for a missing key and for a result that is not an object, so both stop here,
    // as does an explicit null.
    if (functionResult == _result.end() || functionResult->is_null())
    {
        return;
    }
    log->Log("{0}.ExecuteCloudScriptResult_Callback - Result {1}", name, functionResult->dump());
    if (functionResult->is_object())
    {
        if (const auto message = functionResult->find("messageValue");
            message != functionResult->end() && message->is_string())
        {
            log->Log("{0}.ExecuteCloudScriptResult_Callback - messageValue => {1}", name,
                     message->get_ref<const std::string&>());
        }
    }
}

void PlayFabCloudScriptHelperBehaviour::PlayFabError_Callback(const PlayFabError& _error)
{
    if (auto* log = CoreSystem::Logging::Instance())
    {
        log->LogError("{0}.PlayFabError_Callback - {1}", Runtime::ClassNameOf(*this),
                      _error.GenerateErrorReport());
    }
}

} // namespace Quorvel::Core::Online
