#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBaseSingleton.h"
#include "core/Online/PlayFab/Login/IPlayFabLogin.h"
#include "core/Online/PlayFab/Login/ISocialPlatform.h"
#include "core/Online/PlayFab/Login/PlayFabLoginEventArgs.h"

#include <memory>
#include <string>

namespace Quorvel::Core::Online
{

// Signs the player in at its first frame, and again whenever LoginEvent asks; announces each
// attempt's outcome as LoginResultEvent and, after a success, brings the display name up to date.
class PlayFabLoginBehaviour : public Engine::BehaviourBaseSingleton<PlayFabLoginBehaviour>
{
public:
    // The title ids of the release and the development build (four hexadecimal digits each).
    std::string prodTitleID = "7A51";
    std::string devTitleID = "D3E5";
    // The device's social platform; the desktop has none.
    std::shared_ptr<ISocialPlatform> socialPlatform = SocialPlatform::Active();

    void Init() override {}
    void BehaviourUpdate() override;

protected:
    void OnSingletonAwake() override;
    void Start() override;

private:
    void Login();
    void HandleLoginResult(Runtime::EventSender _sender, PlayFabLoginEventArgs& _args);
    void HandleUpdateDisplayname(Runtime::EventSender _sender, PlayFabUpdateDisplaynameAutoEventArgs& _args);
    void HandleLoginSuccess(const nlohmann::json& _result);
    void HandleGetAccountInfo(const nlohmann::json& _result);
    void UpdateDisplayName(const nlohmann::json& _accountInfo);
    void HandlePlayFabLoginError(const PlayFabError& _error);
    void HandlePlayFabError(const PlayFabError& _error);

    std::unique_ptr<IPlayFabLogin> loginProvider;
    Runtime::EventHandler<PlayFabLoginEventArgs>* loginEventHandlerToken = nullptr;
    Runtime::EventHandler<PlayFabUpdateDisplaynameAutoEventArgs>* updateDisplaynameEventHandlerToken =
        nullptr;
};

} // namespace Quorvel::Core::Online
