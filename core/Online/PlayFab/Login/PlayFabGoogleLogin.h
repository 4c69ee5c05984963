#pragma once

#include "core/Online/PlayFab/Login/ISocialPlatform.h"
#include "core/Online/PlayFab/Login/PlayFabPlatformLoginBase.h"
#include "core/System/Events/EventArgs.h"
#include "runtime/events/Event.h"

#include <chrono>
#include <memory>
#include <optional>

namespace Quorvel::Core::Online
{

// Signs in with the Google Play Games account's server auth code; without an account or a code, with
// the device's unique identifier.
class PlayFabGoogleLogin : public PlayFabPlatformLoginBase
{
public:
    explicit PlayFabGoogleLogin(std::shared_ptr<ISocialPlatform> _socialPlatform);

    void Login(ResultCallback _resultCallback, ErrorCallback _errorCallback) override;
    void UpdateDisplayName(const nlohmann::json& _accountInfo, ResultCallback _resultCallback,
                           ErrorCallback _errorCallback) override;
    // Also fires the server-auth timer once it is due.
    void Update() override;
    std::optional<std::string> DisplayNameSource() const override;

private:
    struct TokensFetchedEventArgs : CoreSystem::EventArgs
    {
        int resultCode = 0;
    };

    // A one-shot timer on the main thread's clock: its step then runs in a frame, like every other
    // callback, so neither the backend client nor the platform is called from another thread.
    struct DelayedServerAuthTimer
    {
        std::optional<std::chrono::steady_clock::time_point> due;
    };

    void HandleSocialAuthenticated(Runtime::EventSender _sender, SocialAuthenticatedEventArgs& _args);
    void HandleDelayedServerAuthTimerElapsed();
    void FetchTokensCallback(Runtime::EventSender _sender, TokensFetchedEventArgs& _args);
    void LoginWithGoogleAccount(const std::string& _serverAuthCode);
    void LoginWithDeviceId();

    bool usingGoogleAccountLogin = false;
    DelayedServerAuthTimer delayedServerAuthTimer;
    float delayedServerAuthTimeDelay = 1;

    std::shared_ptr<ISocialPlatform> socialPlatform;
    Runtime::Event<SocialAuthenticatedEventArgs> socialAuthenticatedEvent;
    Runtime::Event<TokensFetchedEventArgs> tokensFetchedEvent;
};

} // namespace Quorvel::Core::Online
