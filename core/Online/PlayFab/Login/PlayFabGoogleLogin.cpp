/*
 * Signs in with a Google account where the social platform yields a server auth code, and with the
 * Android device id otherwise. Login starts authentication; success sets a short timer that Update
 * watches, and when it runs out the code is read. If the code is empty, tokens are fetched and it
 * is read once more before falling back to the device id. The platform's answers come back as
 * events through a deferred queue, so Update has to be called regularly for the sign-in to move
 * on.
 */
#include "core/Online/PlayFab/Login/PlayFabGoogleLogin.h"

#include "core/Online/Common/DeviceUniqueIdentifier.h"
#include "core/Online/Common/OnlineDataFolder.h"
#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/ClassName.h"
#include "services/backend/core/TimeFormat.h"

namespace Quorvel::Core::Online
{
namespace
{

using CoreSystem::Logging;

} // namespace

PlayFabGoogleLogin::PlayFabGoogleLogin(std::shared_ptr<ISocialPlatform> _socialPlatform)
    : socialPlatform(std::move(_socialPlatform))
{
    // In milliseconds, as the timer's due time is computed from it.
    delayedServerAuthTimeDelay = 1;
    socialPlatform->Activate(SocialPlatformConfiguration{});
    // The handlers are subscribed through the deferred queue because a platform may answer inside
    // the call itself, as the desktop one does. The next step then does not run nested within
    // Authenticate or FetchTokens.
    socialAuthenticatedEvent.Subscribe(deferedEventQueueManager.AddEvent<SocialAuthenticatedEventArgs>(
        [this](Runtime::EventSender _sender, SocialAuthenticatedEventArgs& _args)
        { HandleSocialAuthenticated(_sender, _args); }));
    tokensFetchedEvent.Subscribe(deferedEventQueueManager.AddEvent<TokensFetchedEventArgs>(
        [this](Runtime::EventSender _sender, TokensFetchedEventArgs& _args)
        { FetchTokensCallback(_sender, _args); }));
}

void PlayFabGoogleLogin::Login(ResultCallback _resultCallback, ErrorCallback _errorCallback)
{
    // The callbacks are kept now because the request is sent several steps later, and both sign-in
    // paths end in SignIn, which takes none.
    KeepCallbacks(std::move(_resultCallback), std::move(_errorCallback));
    socialPlatform->Authenticate(
        [this](bool _success)
        {
            SocialAuthenticatedEventArgs args;
            args.success = _success;
            socialAuthenticatedEvent.Raise(this, args);
        });
}

void PlayFabGoogleLogin::Update()
{
    PlayFabPlatformLoginBase::Update();
    // The timer is checked only here, so the real wait is the delay plus the time until the next
    // Update. An empty due time means that no timer is running.
    if (delayedServerAuthTimer.due && std::chrono::steady_clock::now() >= *delayedServerAuthTimer.due)
    {
        // Cleared before the handler runs, so one authentication leads to one elapsed call.
        delayedServerAuthTimer.due.reset();
        HandleDelayedServerAuthTimerElapsed();
    }
}

void PlayFabGoogleLogin::HandleSocialAuthenticated(Runtime::EventSender, SocialAuthenticatedEventArgs& _args)
{
    const std::string name = Runtime::ClassNameOf(*this);
    if (_args.success)
    {
        Logging::Live()->Log("{0}.SocialAuthenticate - Login with Google Succeeded", name);
        Logging::Live()->Log("{0}.GetServerAuthCode - Server Auth Code will be retrieved in {1} miliseconds.",
                             name, delayedServerAuthTimeDelay);
        // The delay is a float count of milliseconds, which does not convert implicitly to the
        // clock's integer ticks, hence the cast. A delay of 1 gives a due time one millisecond
        // from now.
        delayedServerAuthTimer.due =
            std::chrono::steady_clock::now() +
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<float, std::milli>(delayedServerAuthTimeDelay));
        return;
    }
    Logging::Live()->LogWarning(
        "{0}.SocialAuthenticate - Login with Google Failed. Attempting to Login with Device ID", name);
    // A failed authentication is not reported to the caller as an error; the sign-in goes on with
    // the device id, and the caller hears the result of that.
    LoginWithDeviceId();
}

void PlayFabGoogleLogin::HandleDelayedServerAuthTimerElapsed()
{
    const std::string name = Runtime::ClassNameOf(*this);
    Logging::Live()->Log(
        "{0}.HandleDelayedServerAuthTimerElapsed - Get Server Auth delay was completed at {1}", name,
        Tessik::Backend::FormatUtc(Tessik::Backend::SystemNowMs()));
    // An empty code is an expected answer, not a failure: it leads to the token fetch below.
    const std::string code = socialPlatform->GetServerAuthCode();
    if (!code.empty())
    {
        LoginWithGoogleAccount(code);
        return;
    }
    Logging::Live()->Log("{0}.HandleDelayedServerAuthTimerElapsed - Google user id: {1}, display name: {2}",
                         name, socialPlatform->UserId(), socialPlatform->UserDisplayName());
    Logging::Live()->LogWarning(
        "{0}.HandleDelayedServerAuthTimerElapsed - Server AuthCode is null or empty: [{1}]. "
        "We will attempt to manually fetch tokens.",
        name, code);
    // The answer arrives in FetchTokensCallback through the queue, so the sign-in is still open
    // when this method returns.
    socialPlatform->FetchTokens(
        [this](int _resultCode)
        {
            TokensFetchedEventArgs args;
            args.resultCode = _resultCode;
            tokensFetchedEvent.Raise(this, args);
        });
}

void PlayFabGoogleLogin::FetchTokensCallback(Runtime::EventSender, TokensFetchedEventArgs& _args)
{
    const std::string name = Runtime::ClassNameOf(*this);
    Logging::Live()->LogWarning(
        "{0}.FetchTokensCallback - Fetch Tokens from server completed with result code: [{1}].", name,
        _args.resultCode);
    // The result code is only logged. What decides is whether the platform has a code now, so a
    // fetch with a nonzero result can still lead to the Google sign-in. There is no third attempt,
    // which keeps the sequence finite.
    const std::string code = socialPlatform->GetServerAuthCode();
    if (!code.empty())
    {
        LoginWithGoogleAccount(code);
        return;
    }
    Logging::Live()->Log("{0}.FetchTokensCallback - Google user id: {1}, display name: {2}", name,
                         socialPlatform->UserId(), socialPlatform->UserDisplayName());
    Logging::Live()->LogWarning(
        "{0}.FetchTokensCallback - Server AuthCode is still null or empty: [{1}]. Falling "
        "back to device Id login.",
        name, code);
    LoginWithDeviceId();
}

void PlayFabGoogleLogin::LoginWithGoogleAccount(const std::string& _serverAuthCode)
{
    Logging::Live()->Log("{0}.LoginWithGoogleAccount - Loggin into PlayFab with Google Play games",
                         Runtime::ClassNameOf(*this));
    // Set before the request goes out, so that UpdateDisplayName and DisplayNameSource already
    // follow the Google account when the answer arrives.
    usingGoogleAccountLogin = true;
    SignIn(PlayFabClientAPI::Operation::LoginWithGoogleAccount,
           {{"CreateAccount", true},
            {"ServerAuthCode", _serverAuthCode},
            {"InfoRequestParameters", InfoRequestParameters()}});
}

void PlayFabGoogleLogin::LoginWithDeviceId()
{
    if (auto* log = Logging::Instance())
    {
        log->Log("{0}.LoginWithDeviceId - Logging into PlayFab with the Android device id",
                 Runtime::ClassNameOf(*this));
    }
    // Here the identifier is sent alone, without the device name that PlayFabDeviceLogin puts in
    // front of it.
    SignIn(PlayFabClientAPI::Operation::LoginWithAndroidDeviceID,
           {{"AndroidDeviceId", DeviceUniqueIdentifier::Get(OnlineDataFolder::Path())},
            {"CreateAccount", true},
            {"InfoRequestParameters", InfoRequestParameters()}});
}

void PlayFabGoogleLogin::UpdateDisplayName(const nlohmann::json& _accountInfo, ResultCallback _resultCallback,
                                           ErrorCallback _errorCallback)
{
    // The flag tells the base class whether this sign-in went through Google; the name offered is
    // the platform's local user name.
    UpdateDisplayNameFollowing(usingGoogleAccountLogin, socialPlatform->LocalUserName(), _accountInfo,
                               std::move(_resultCallback), std::move(_errorCallback));
}

std::optional<std::string> PlayFabGoogleLogin::DisplayNameSource() const
{
    if (usingGoogleAccountLogin)
        return "your Google account";
    // After a device id sign-in no outside source resets the name, so the player may change it.
    return std::nullopt;
}

} // namespace Quorvel::Core::Online
