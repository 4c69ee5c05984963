/*
 * Signs in in two stages. Login asks Game Center to authenticate the local user, and the answer is
 * raised as an event into the base's queue. Update later hands it to the handler, which signs in
 * to the backend with the account or, failing that, with the device id.
 */
#include "core/Online/PlayFab/Login/PlayFabiOSLogin.h"

#include "core/Online/Common/DeviceUniqueIdentifier.h"
#include "core/Online/Common/OnlineDataFolder.h"
#include "core/System/Logging/Logging.h"

namespace Quorvel::Core::Online
{
namespace
{

using CoreSystem::Logging;

} // namespace

// The platform is used at once, so it must not be null. It is activated before Login can ask it to
// authenticate.
PlayFabiOSLogin::PlayFabiOSLogin(std::shared_ptr<ISocialPlatform> _gameCenter)
    : gameCenter(std::move(_gameCenter))
{
    gameCenter->Activate(SocialPlatformConfiguration{});
    socialAuthenticatedEvent.Subscribe(deferedEventQueueManager.AddEvent<SocialAuthenticatedEventArgs>(
        [this](Runtime::EventSender _sender, SocialAuthenticatedEventArgs& _args)
        { HandleSocialAuthenticated(_sender, _args); }));
}

void PlayFabiOSLogin::Login(ResultCallback _resultCallback, ErrorCallback _errorCallback)
{
    Logging::Live()->Log("Login into PlayFab with Apple GameCenter");
    KeepCallbacks(std::move(_resultCallback), std::move(_errorCallback));
    gameCenter->Authenticate(
        [this](bool _success)
        {
            // The platform's callback only raises the event. The sign-in call itself is made when
            // the queue is processed.
            SocialAuthenticatedEventArgs args;
            args.success = _success;
            socialAuthenticatedEvent.Raise(this, args);
        });
}

void PlayFabiOSLogin::HandleSocialAuthenticated(Runtime::EventSender, SocialAuthenticatedEventArgs& _args)
{
    if (_args.success)
    {
        Logging::Live()->Log("SocialAuthenticate  into Game Cetner Succeeded");
        Logging::Live()->Log("Logining with GameCenter");
        // Set once the platform has authenticated the user, before the backend answers. From then
        // on the display name follows the Game Center name.
        usingGameCenterLogin = true;
        SignIn(PlayFabClientAPI::Operation::LoginWithGameCenter,
               {{"CreateAccount", true},
                {"PlayerId", gameCenter->UserId()},
                {"IdentityToken", gameCenter->GetServerAuthCode()}});
        return;
    }
    // A refused authentication is not reported as an error: the device sign-in answers to the same
    // kept callbacks, so the caller sees just its outcome.
    Logging::Live()->LogWarning("SocialAuthenticate Failed. Attempting to Login with Device ID");
    SignIn(PlayFabClientAPI::Operation::LoginWithIOSDeviceID,
           {{"DeviceId", DeviceUniqueIdentifier::Get(OnlineDataFolder::Path())},
            {"CreateAccount", true},
            {"InfoRequestParameters", InfoRequestParameters()}});
}

// The local user name is passed in either case, but the shared rule ignores it after a device
// sign-in.
void PlayFabiOSLogin::UpdateDisplayName(const nlohmann::json& _accountInfo, ResultCallback _resultCallback,
                                        ErrorCallback _errorCallback)
{
    UpdateDisplayNameFollowing(usingGameCenterLogin, gameCenter->LocalUserName(), _accountInfo,
                               std::move(_resultCallback), std::move(_errorCallback));
}

std::optional<std::string> PlayFabiOSLogin::DisplayNameSource() const
{
    if (usingGameCenterLogin)
        return "your Game Center account";
    return std::nullopt;
}

} // namespace Quorvel::Core::Online
