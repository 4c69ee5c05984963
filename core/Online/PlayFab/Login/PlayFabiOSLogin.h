#pragma once

#include "core/Online/PlayFab/Login/ISocialPlatform.h"
#include "core/Online/PlayFab/Login/PlayFabPlatformLoginBase.h"
#include "runtime/events/Event.h"

#include <memory>

namespace Quorvel::Core::Online
{

// Signs in with the Game Center account of the device (its local user's id, with the platform's
// signed identity that the backend verifies); without one, with the device's unique identifier.
class PlayFabiOSLogin : public PlayFabPlatformLoginBase
{
public:
    explicit PlayFabiOSLogin(std::shared_ptr<ISocialPlatform> _gameCenter);

    void Login(ResultCallback _resultCallback, ErrorCallback _errorCallback) override;
    void UpdateDisplayName(const nlohmann::json& _accountInfo, ResultCallback _resultCallback,
                           ErrorCallback _errorCallback) override;
    std::optional<std::string> DisplayNameSource() const override;

private:
    void HandleSocialAuthenticated(Runtime::EventSender _sender, SocialAuthenticatedEventArgs& _args);

    bool usingGameCenterLogin = false;
    std::shared_ptr<ISocialPlatform> gameCenter;
    Runtime::Event<SocialAuthenticatedEventArgs> socialAuthenticatedEvent;
};

} // namespace Quorvel::Core::Online
