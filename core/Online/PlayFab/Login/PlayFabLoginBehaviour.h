#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBaseSingleton.h"
#include "core/Online/PlayFab/Login/IPlayFabLogin.h"
#include "core/Online/PlayFab/Login/ISocialPlatform.h"
#include "core/Online/PlayFab/Login/PlayFabLoginEventArgs.h"

#include <memory>
#include <optional>
#include <string>

namespace Quorvel::Core::Online
{

// Signs the player in at its first frame, and again whenever LoginEvent asks; announces each
// attempt's outcome as LoginResultEvent and, after a success, brings the display name up to date.
class PlayFabLoginBehaviour : public Engine::BehaviourBaseSingleton<PlayFabLoginBehaviour>
{
public:
    static constexpr const char* defaultProdTitleID = "7A51";
    static constexpr const char* defaultDevTitleID = "D3E5";
    // The stored settings that override them.
    static constexpr const char* prodTitleIDSettingKey = "ProdTitleID";
    static constexpr const char* devTitleIDSettingKey = "DevTitleID";

    // The title ids of the release and the development build: four hexadecimal digits each, checked
    // at the first frame (anything else: a warning and the default).
    std::string prodTitleID = defaultProdTitleID;
    std::string devTitleID = defaultDevTitleID;
    // _titleID in upper case when it is four hexadecimal digits; else a warning naming _setting, and
    // _default.
    static std::string CheckedTitleID(const std::string& _titleID, const char* _setting,
                                      const char* _default);

    // The device's social platform; the desktop has none.
    std::shared_ptr<ISocialPlatform> socialPlatform = SocialPlatform::Active();

    void Init() override {}
    void BehaviourUpdate() override;
    // What the display name follows at each sign-in, if anything (see IPlayFabLogin).
    std::optional<std::string> DisplayNameSource() const;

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
