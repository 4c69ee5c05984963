#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBaseSingleton.h"
#include "core/Online/PlayFab/Client/PlayFabError.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace Quorvel::Core::Online
{

// Runs a named server-side function of the title's cloud script for the signed-in player, adding the
// application's version to its parameters.
class PlayFabCloudScriptHelperBehaviour
    : public Engine::BehaviourBaseSingleton<PlayFabCloudScriptHelperBehaviour>
{
public:
    using ResultCallback = std::function<void(const nlohmann::json&)>;

    void Init() override {}

    // Dropped, with a warning, while no player is signed in. Without a callback the component's own
    // result handler logs the result. The map's "VersionNumber" and "VersionString" are the version's.
    void ExecuteCloudScript(const std::string& _functionName, nlohmann::ordered_json _functionParameter,
                            ResultCallback _resultCallback = {});

protected:
    void OnSingletonAwake() override;

private:
    void ExecuteCloudScriptResult_Callback(const nlohmann::json& _result);
    void PlayFabError_Callback(const PlayFabError& _error);
};

} // namespace Quorvel::Core::Online
