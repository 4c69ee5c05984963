#pragma once

#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"
#include "core/Online/PlayFab/Login/IPlayFabLogin.h"
#include "core/System/Events/DeferedEventQueueManager.h"
#include "core/System/Events/EventArgs.h"

#include <optional>
#include <string>

namespace Quorvel::Core::Online
{

// A provider with a deferred queue of its own, processed in Update (the sign-in behaviour's frame),
// so the platform's answers are acted on in a frame, never inside the platform's call. It keeps the
// callbacks of the last Login and holds what the providers' sign-ins and display-name rules share.
class PlayFabPlatformLoginBase : public IPlayFabLogin
{
public:
    void Update() override { deferedEventQueueManager.Process(); }

protected:
    // The platform's answer to the authentication of the local user, taken through the queue.
    struct SocialAuthenticatedEventArgs : CoreSystem::EventArgs
    {
        bool success = false;
    };

    // Asked of every device sign-in: the player's profile with the display name only.
    static nlohmann::json InfoRequestParameters();
    // The title display name in the service's account information; none when absent.
    static std::optional<std::string> TitleDisplayName(const nlohmann::json& _accountInfo);

    void KeepCallbacks(ResultCallback _resultCallback, ErrorCallback _errorCallback);
    // A sign-in call answered to the kept callbacks.
    void SignIn(PlayFabClientAPI::Operation _operation, nlohmann::json _request) const;
    // The rule of the account providers: signed in with the account, the name follows the account's
    // name (no call when it already is that); signed in with the device, a generated name, once.
    void UpdateDisplayNameFollowing(bool _usingAccountLogin, const std::string& _accountName,
                                    const nlohmann::json& _accountInfo, ResultCallback _resultCallback,
                                    ErrorCallback _errorCallback) const;
    void SendDisplayName(const std::string& _displayName, ResultCallback _resultCallback,
                         ErrorCallback _errorCallback) const;

    ResultCallback resultCallback;
    ErrorCallback errorCallback;
    CoreSystem::DeferedEventQueueManager deferedEventQueueManager;
};

} // namespace Quorvel::Core::Online
