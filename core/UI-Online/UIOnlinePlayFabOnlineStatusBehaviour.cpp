/*
 * Drives the sign-in panel from three sources: login results, the retrieved player profile and
 * game-state changes. OnSingletonAwake subscribes the handlers and wires the log-in button, while
 * game-state events are subscribed later, when the active scene changes. Init paints the
 * signed-out look and then replays an outcome that is already known, and Start sets which objects
 * are visible. Init and the login handler both go through ShowLoginResult, so a replayed outcome
 * and a live one look the same. The Unity-style references may be empty, so each is tested before
 * it is used.
 */
#include "core/UI-Online/UIOnlinePlayFabOnlineStatusBehaviour.h"

#include "core/Engine/GameState/GameStateController.h"
#include "core/Engine/GameState/GameStateManager.h"
#include "core/Online/Common/OnlineManager.h"
#include "core/Online/PlayFab/Login/PlayFabController.h"
#include "core/Online/Profile/PlayerOneOnlineManager.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/World.h"

#include <fmt/format.h>

namespace Quorvel::Core::UIOnline
{

// The callback is kept as a member because OnDestroy hands the same object to Unsubscribe. Its
// lambda captures this, so the subscription must not outlive the component.
UIOnlinePlayFabOnlineStatusBehaviour::UIOnlinePlayFabOnlineStatusBehaviour()
    : activeSceneChangedHandler(
          [this](Runtime::EventSender _sender, Runtime::ActiveSceneChangedEventArgs& _args)
          { HandleActiveSceneChanged(_sender, _args); })
{
}

void UIOnlinePlayFabOnlineStatusBehaviour::OnSingletonAwake()
{
    AttachToController(uiOnlineController.Get());
    // A label assigned beforehand wins; the search below errorMessage runs only when none was set.
    if (auto* error = errorMessage.Get(); error && !errorMessageText)
    {
        errorMessageText = error->GetComponentInChildren<Runtime::TextLabel>(true);
    }
    auto& queue = DeferedEventQueueManagerRef();
    // The singletons are looked up once, here. If one does not exist at this moment, its event is
    // not subscribed and the token stays null.
    if (auto* playFab = Online::PlayFabController::Instance())
    {
        loginResultEventHandlerToken =
            &queue.Subscribe(*playFab, playFab->LoginResultEvent, this,
                             &UIOnlinePlayFabOnlineStatusBehaviour::HandleLoginResult);
    }
    if (auto* profile = Online::PlayerOneOnlineProfileController::Instance())
    {
        onlinePlayerProfileRetrievedEventHandlerToken =
            &queue.Subscribe(*profile, profile->OnlinePlayerProfileRetrievedEvent, this,
                             &UIOnlinePlayFabOnlineStatusBehaviour::HandleOnlinePlayerProfileRetrieved);
    }
    World().Scenes().ActiveSceneChangedEvent.Subscribe(activeSceneChangedHandler);
    // Tells OnDestroy that there is a subscription to undo, so a component destroyed before this
    // point does not touch the scene event.
    subscribedToSceneChanges = true;
    if (auto* button = loginButton.Get())
    {
        loginButtonListener = button->onClick.AddListener(
            [this]
            {
                // The controller is looked up at the click and not captured, so a click while
                // there is none does nothing.
                if (auto* playFab = Online::PlayFabController::Instance())
                {
                    Online::PlayFabLoginEventArgs args;
                    playFab->Login(this, args);
                }
            });
    }
}

void UIOnlinePlayFabOnlineStatusBehaviour::OnDestroy()
{
    if (subscribedToSceneChanges)
    {
        World().Scenes().ActiveSceneChangedEvent.Unsubscribe(activeSceneChangedHandler);
    }
    // Zero stands for no registered listener, the field's initial value, so RemoveListener gets
    // only an id that AddListener returned.
    if (auto* button = loginButton.Get(); button && loginButtonListener != 0)
    {
        button->onClick.RemoveListener(loginButtonListener);
    }
    BehaviourBaseSingleton::OnDestroy();
}

void UIOnlinePlayFabOnlineStatusBehaviour::Init()
{
    // The defaults must come before the replay below, which overwrites them. With no known outcome
    // the button stays disabled until a login result other than Success enables it.
    if (auto* icon = avatarIcon.Get())
    {
        icon->Color(avatarIconNotLoggedInColor);
    }
    if (auto* button = loginButton.Get())
    {
        button->Interactable(false);
    }
    // A panel made after the sign-in (the menu shown again) shows its outcome at once.
    const auto* online = Online::OnlineManager::Instance();
    // A missing manager and a manager without a result both give nullopt, and then the signed-out
    // look stays.
    if (const auto last = online ? online->LastLoginResult() : std::nullopt)
    {
        ShowLoginResult(*last);
    }
    const auto* playerOne = Online::PlayerOneOnlineManager::Instance();
    if (playerOne && playerOne->OnlinePlayerProfile() && DisplayNameText)
    {
        DisplayNameText->Text(playerOne->OnlinePlayerProfile()->DisplayName);
    }
}

void UIOnlinePlayFabOnlineStatusBehaviour::Start()
{
    if (auto* panel = namePanel.Get())
    {
        panel->SetActive(true); // no Xbox Live manager forces its own profile panel here
    }
    if (auto* error = errorMessage.Get())
    {
        error->SetActive(false);
    }
}

// Treats each result other than Success as a failure: the icon takes the failed colour and the
// button is enabled for another try. After Success the button is disabled, so a signed-in player
// cannot start a second login from here.
void UIOnlinePlayFabOnlineStatusBehaviour::ShowLoginResult(Online::LoginResult _result)
{
    const bool success = _result == Online::LoginResult::Success;
    if (auto* icon = avatarIcon.Get())
    {
        icon->Color(success ? avatarIconLoggedInColor : avatarIconLoginFailedColor);
    }
    if (auto* button = loginButton.Get())
    {
        button->Interactable(!success);
    }
}

void UIOnlinePlayFabOnlineStatusBehaviour::HandleLoginResult(Runtime::EventSender,
                                                             Online::PlayFabLoginResultEventArgs& _args)
{
    ShowLoginResult(_args.Result());
    if (_args.Result() == Online::LoginResult::Fail)
    {
        const auto& error = _args.ErrorDetails();
        std::string details;
        if (error)
        {
            // Flattens the reasons of each field into one line for the log. A field "Name" with
            // the reasons "short" and "taken" becomes "Name: short; Name: taken; ". Without error
            // details both the message and the details are logged as empty text.
            for (const auto& [field, reasons] : error->ErrorDetails())
                for (const auto& reason : reasons)
                    details += field + ": " + reason + "; ";
        }
        CoreSystem::Logging::Live()->Log(CoreSystem::Logging::LogType::Error,
                                         fmt::format("Login Error!\n Message: {0}. \nDetails {1}",
                                                     error ? error->ErrorMessage() : std::string(), details));
    }
}

void UIOnlinePlayFabOnlineStatusBehaviour::HandleOnlinePlayerProfileRetrieved(
    Runtime::EventSender, Online::OnlinePlayerProfileRetrievedEventArgs& _args)
{
    // A profile event may carry no profile; the name shown before then stays.
    if (DisplayNameText && _args.PlayerProfile())
    {
        DisplayNameText->Text(_args.PlayerProfile()->DisplayName);
    }
}

void UIOnlinePlayFabOnlineStatusBehaviour::HandleActiveSceneChanged(Runtime::EventSender,
                                                                    Runtime::ActiveSceneChangedEventArgs&)
{
    if (Engine::GameStateManager::Instance() == nullptr)
    {
        return;
    }
    if (auto* controller = Engine::GameStateController::Instance())
    {
        gameStateChangedEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *controller, controller->GameStateChangedEvent, this,
            &UIOnlinePlayFabOnlineStatusBehaviour::HandleGameStateChanged);
    }
}

void UIOnlinePlayFabOnlineStatusBehaviour::HandleGameStateChanged(Runtime::EventSender,
                                                                  Engine::GameStateChangedEventArgs& _args)
{
    // Only Ended and Started change the panel: it is visible between games and hidden while one
    // runs. Other states leave it as it was.
    if (auto* panel = namePanel.Get())
    {
        if (_args.State() == Engine::GameState::Ended)
            panel->SetActive(true);
        else if (_args.State() == Engine::GameState::Started)
            panel->SetActive(false);
    }
}

} // namespace Quorvel::Core::UIOnline
