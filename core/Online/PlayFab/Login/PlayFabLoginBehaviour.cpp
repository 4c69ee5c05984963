/*
 * Runs the player's sign-in from start to announced outcome. Awake subscribes to the controller's
 * requests through the deferred queue; Start settles the title id, creates the provider and makes
 * the first attempt. The per-frame update drives the provider, whose answers come back through
 * callbacks. A success asks for the account information, which in turn leads to the display name
 * update; each outcome goes out through the controller. The provider exists only from Start on, so
 * what can run earlier checks for it.
 */
#include "core/Online/PlayFab/Login/PlayFabLoginBehaviour.h"

#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"
#include "core/Online/PlayFab/Login/PlayFabController.h"
#include "core/Online/PlayFab/Login/PlayFabGoogleLogin.h"
#include "core/Online/Profile/PlayerOneOnlineManager.h"
#include "core/System/Logging/Logging.h"
#include "core/System/Platform/SystemManager.h"

#include <algorithm>
#include <cctype>

namespace Quorvel::Core::Online
{
namespace
{

using CoreSystem::Logging;

} // namespace

// Subscribes before Start has created the provider, so a queued request may be handled while there
// is none. Without a controller nothing is subscribed, and only the attempt made in Start takes
// place.
void PlayFabLoginBehaviour::OnSingletonAwake()
{
    auto* controller = PlayFabController::Instance();
    AttachToController(controller);
    if (controller == nullptr)
    {
        return;
    }
    auto& queue = DeferedEventQueueManagerRef();
    // The token is the address of the handler that Subscribe returns by reference; this class
    // keeps it without owning it.
    loginEventHandlerToken =
        &queue.Subscribe(*controller, controller->LoginEvent,
                         [this](Runtime::EventSender _sender, PlayFabLoginEventArgs& _args)
                         { HandleLoginResult(_sender, _args); });
    updateDisplaynameEventHandlerToken =
        &queue.Subscribe(*controller, controller->UpdateDisplaynameEvent,
                         [this](Runtime::EventSender _sender, PlayFabUpdateDisplaynameAutoEventArgs& _args)
                         { HandleUpdateDisplayname(_sender, _args); });
}

// Length and digits are both checked: "7A5" has three characters and "7G51" holds a letter beyond
// F, so both give the default, while "d3e5" passes and comes back as "D3E5".
std::string PlayFabLoginBehaviour::CheckedTitleID(const std::string& _titleID, const char* _setting,
                                                  const char* _default)
{
    // The size test comes first because all_of is true for an empty string. The cast to unsigned
    // char is needed because isxdigit is undefined for negative char values.
    const bool fourHexDigits =
        _titleID.size() == 4 &&
        std::ranges::all_of(_titleID,
                            [](char _c) { return std::isxdigit(static_cast<unsigned char>(_c)) != 0; });
    if (!fourHexDigits)
    {
        Logging::Live()->LogWarning(
            "PlayFabLoginBehaviour.CheckedTitleID - The title id setting {0} is '{1}', not four hexadecimal "
            "digits; using the default {2}",
            _setting, _titleID, _default);
        return _default;
    }
    // Data is kept per title id: "7a51" is the same title as "7A51".
    std::string upper = _titleID;
    std::ranges::transform(upper, upper.begin(),
                           [](char _c)
                           { return static_cast<char>(std::toupper(static_cast<unsigned char>(_c))); });
    return upper;
}

// The order matters: the ids are checked before one is chosen, and both the provider and the title
// id must be in place before Login, which uses the provider without a null check.
void PlayFabLoginBehaviour::Start()
{
    prodTitleID = CheckedTitleID(prodTitleID, prodTitleIDSettingKey, defaultProdTitleID);
    devTitleID = CheckedTitleID(devTitleID, devTitleIDSettingKey, defaultDevTitleID);
    loginProvider = std::make_unique<PlayFabGoogleLogin>(socialPlatform);
    const auto* system = CoreSystem::SystemManager::Instance();
    // The development id needs a system manager that reports a debug build; with no manager the
    // release id is used.
    PlayFabClientAPI::TitleId(system != nullptr && system->IsDebugBuild() ? devTitleID : prodTitleID);
    Login();
}

// Empty before Start, and afterwards whatever the provider reports for its current kind of
// sign-in.
std::optional<std::string> PlayFabLoginBehaviour::DisplayNameSource() const
{
    return loginProvider ? loginProvider->DisplayNameSource() : std::nullopt;
}

void PlayFabLoginBehaviour::BehaviourUpdate()
{
    BehaviourBase::BehaviourUpdate();
    if (loginProvider)
    {
        // The provider works through its own queue here. Without this call the platform's answer
        // to the authentication would stay queued and the sign-in would never go on.
        loginProvider->Update();
    }
}

// Precondition: loginProvider is set. Start has just created it, and the handler of later requests
// checks it first.
void PlayFabLoginBehaviour::Login()
{
    // The answer arrives later, when this behaviour may be gone. The callbacks therefore hold a
    // Ref and drop the answer if it no longer leads to an object.
    Runtime::Ref<PlayFabLoginBehaviour> self(this);
    loginProvider->Login(
        [self](const nlohmann::json& _result)
        {
            if (auto* behaviour = self.Get())
                behaviour->HandleLoginSuccess(_result);
        },
        [self](const PlayFabError& _error)
        {
            if (auto* behaviour = self.Get())
                behaviour->HandlePlayFabLoginError(_error);
        });
}

// Despite its name, this handles LoginEvent, a request for a new attempt, not an outcome. A
// request that arrives before Start is dropped, since Start signs in anyway.
void PlayFabLoginBehaviour::HandleLoginResult(Runtime::EventSender, PlayFabLoginEventArgs&)
{
    if (loginProvider)
    {
        Login();
    }
}

void PlayFabLoginBehaviour::HandleUpdateDisplayname(Runtime::EventSender,
                                                    PlayFabUpdateDisplaynameAutoEventArgs& _args)
{
    UpdateDisplayName(_args.AccountInfo());
}

// Sends the account information request first and then announces the success. Listeners of the
// login result therefore can't count on the display name being up to date yet.
void PlayFabLoginBehaviour::HandleLoginSuccess(const nlohmann::json& _result)
{
    const std::string playFabId = _result.value("PlayFabId", std::string());
    Logging::Live()->Log(Logging::LogType::Info,
                         fmt::format("Succesfully logged into Playfab. PlayFab id: {0}", playFabId));
    PlayFabClientAPI::CallFor(
        *this, PlayFabClientAPI::Operation::GetAccountInfo, nlohmann::json::object(),
        [this](const nlohmann::json& _accountInfo) { HandleGetAccountInfo(_accountInfo); },
        [this](const PlayFabError& _error) { HandlePlayFabError(_error); });
    if (auto* controller = PlayFabController::Instance())
    {
        // A success carries the service's result and no error; the failure path fills the two
        // optionals the other way round.
        PlayFabLoginResultEventArgs args(LoginResult::Success, _result, std::nullopt);
        controller->LoginResult(this, args);
    }
}

void PlayFabLoginBehaviour::HandleGetAccountInfo(const nlohmann::json& _result)
{
    // A missing or non-object AccountInfo is tolerated: the log line then shows an empty id and
    // the name update is left out.
    const auto accountInfo = _result.find("AccountInfo");
    const std::string playFabId = accountInfo != _result.end() && accountInfo->is_object()
                                      ? accountInfo->value("PlayFabId", std::string())
                                      : std::string();
    Logging::Live()->Log(Logging::LogType::Info,
                         fmt::format("Succesfully retrieved account info. PlayFab id: {0}", playFabId));
    if (accountInfo != _result.end() && accountInfo->is_object())
    {
        UpdateDisplayName(*accountInfo);
    }
}

// Reached from the account information answer and from the controller's update event. The provider
// decides whether a new name is needed; when it finds none, it may return without running either
// callback.
void PlayFabLoginBehaviour::UpdateDisplayName(const nlohmann::json& _accountInfo)
{
    if (!loginProvider)
    {
        return;
    }
    Runtime::Ref<PlayFabLoginBehaviour> self(this);
    loginProvider->UpdateDisplayName(
        _accountInfo,
        [self](const nlohmann::json& _result)
        {
            if (!self)
                return;
            Logging::Live()->Log(Logging::LogType::Info,
                                 fmt::format("Succesfully updated dispay name to: {0}",
                                             _result.value("DisplayName", std::string())),
                                 "HandleUpdateDisplayName");
            // The profile chain may have fetched the profile before the new name was set; fetch it
            // again so the name reaches the game now rather than at the next scene change.
            if (auto* playerOne = PlayerOneOnlineManager::Instance())
                playerOne->RetrieveOnlinePlayerProfile();
        },
        [self](const PlayFabError& _error)
        {
            // A failed name update is reported as a general error only. It does not turn the
            // sign-in into a failed one.
            if (auto* behaviour = self.Get())
                behaviour->HandlePlayFabError(_error);
        });
}

// A failed sign-in is announced twice on purpose of two audiences: first as a failed LoginResult,
// which ends the attempt, then as the general Error that other failed calls raise too.
void PlayFabLoginBehaviour::HandlePlayFabLoginError(const PlayFabError& _error)
{
    Logging::Live()->Log(
        Logging::LogType::Warn,
        fmt::format("PlayFab online operation failure. Error Report: {0}", _error.GenerateErrorReport()));
    if (auto* controller = PlayFabController::Instance())
    {
        PlayFabLoginResultEventArgs args(LoginResult::Fail, std::nullopt, _error);
        controller->LoginResult(this, args);
    }
    HandlePlayFabError(_error);
}

// The common end of failed calls: account information and name updates come here directly,
// sign-ins by way of HandlePlayFabLoginError.
void PlayFabLoginBehaviour::HandlePlayFabError(const PlayFabError& _error)
{
    Logging::Live()->Log(
        Logging::LogType::Warn,
        fmt::format("PlayFab online operation failure. Error Report: {0}", _error.GenerateErrorReport()));
    if (auto* controller = PlayFabController::Instance())
    {
        PlayFabErrorEventArgs args(_error);
        controller->Error(this, args);
    }
}

} // namespace Quorvel::Core::Online
