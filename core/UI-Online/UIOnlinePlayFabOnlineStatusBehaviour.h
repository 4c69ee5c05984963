/*
 * Declares the singleton panel component, whose public references and colours configure what it
 * shows and whose private handlers react to login, profile, scene and game-state events. The
 * private fields remember which subscriptions and listeners were made.
 */
#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBaseSingleton.h"
#include "core/Engine/GameState/GameStateChangedEventArgs.h"
#include "core/Online/PlayFab/Login/PlayFabLoginEventArgs.h"
#include "core/Online/Profile/OnlinePlayerProfileEventArgs.h"
#include "core/UI-Online/UIOnlineController.h"
#include "runtime/events/EventCallback.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"
#include "runtime/scene/SceneEventArgs.h"
#include "runtime/space/Color.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/TextLabel.h"

namespace Quorvel::Core::UIOnline
{

// The online status: the avatar icon's colour tells the latest sign-in's outcome (black before one,
// white signed in, red failed), the name panel the player's display name, and after a failure the
// log-in button starts a new sign-in.
class UIOnlinePlayFabOnlineStatusBehaviour
    : public Engine::BehaviourBaseSingleton<UIOnlinePlayFabOnlineStatusBehaviour>
{
public:
    UIOnlinePlayFabOnlineStatusBehaviour();

    Runtime::Ref<UIOnlineController> uiOnlineController;
    Runtime::Ref<Runtime::GameObject> namePanel;
    Runtime::Ref<Runtime::TextLabel> DisplayNameText;
    // Enabled only after a sign-in that did not succeed; Init disables it first.
    Runtime::Ref<Runtime::Button> loginButton;
    // Hidden by Start. It also serves as the root for finding errorMessageText.
    Runtime::Ref<Runtime::GameObject> errorMessage;
    Runtime::Ref<Runtime::Image> avatarIcon;
    // The three colours are red, green, blue and alpha, and can be replaced per instance. Init
    // applies the first, and ShowLoginResult picks between the other two.
    Runtime::Color avatarIconNotLoggedInColor{0, 0, 0, 1};
    Runtime::Color avatarIconLoggedInColor{1, 1, 1, 1};
    Runtime::Color avatarIconLoginFailedColor{1, 0, 0, 1};
    // Optional: when left empty, OnSingletonAwake fills it with a label found below errorMessage.
    Runtime::Ref<Runtime::TextLabel> errorMessageText;

    // Resets the icon and button, then applies the last login result and profile if they exist
    // already, since their events will not be repeated for a panel created late.
    void Init() override;

protected:
    void OnSingletonAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleLoginResult(Runtime::EventSender _sender, Online::PlayFabLoginResultEventArgs& _args);
    void HandleOnlinePlayerProfileRetrieved(Runtime::EventSender _sender,
                                            Online::OnlinePlayerProfileRetrievedEventArgs& _args);
    void HandleActiveSceneChanged(Runtime::EventSender _sender, Runtime::ActiveSceneChangedEventArgs& _args);
    void HandleGameStateChanged(Runtime::EventSender _sender, Engine::GameStateChangedEventArgs& _args);
    void ShowLoginResult(Online::LoginResult _result);

    // The three tokens point at handlers that the deferred event queue returned by reference, so
    // this class does not delete them. Null means not subscribed.
    Runtime::EventHandler<Online::PlayFabLoginResultEventArgs>* loginResultEventHandlerToken = nullptr;
    Runtime::EventHandler<Online::OnlinePlayerProfileRetrievedEventArgs>*
        onlinePlayerProfileRetrievedEventHandlerToken = nullptr;
    Runtime::EventHandler<Engine::GameStateChangedEventArgs>* gameStateChangedEventHandlerToken = nullptr;
    // Must stay the same object from Subscribe to Unsubscribe.
    Runtime::EventCallback<Runtime::ActiveSceneChangedEventArgs> activeSceneChangedHandler;
    bool subscribedToSceneChanges = false;
    // Id from AddListener; 0 while no listener is registered.
    std::uint32_t loginButtonListener = 0;
};

} // namespace Quorvel::Core::UIOnline
