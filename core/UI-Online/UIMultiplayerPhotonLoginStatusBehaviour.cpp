/*
 * Shows the state of the log-in as an icon colour and in two labels. Awake subscribes to the
 * log-in result, Start paints what is known by then, and HandleLoginResults repaints when a result
 * arrives. The icon and the labels are each optional and checked on their own, so a scene may set
 * just some of them.
 */
#include "core/UI-Online/UIMultiplayerPhotonLoginStatusBehaviour.h"

#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonManager.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"

#include <string>

namespace Quorvel::Core::UIOnline
{

using Online::Multiplayer::PhotonController;
using Online::Multiplayer::PhotonLoginResultEventArgs;

void UIMultiplayerPhotonLoginStatusBehaviour::Awake()
{
    AttachToController(uiController.Get());
    if (auto* controller = PhotonController::Instance())
    {
        loginResultEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe<PhotonLoginResultEventArgs>(
            *controller, controller->LoginResultEvent,
            [this](Runtime::EventSender _sender, PhotonLoginResultEventArgs& _args)
            { HandleLoginResults(_sender, _args); });
    }
}

void UIMultiplayerPhotonLoginStatusBehaviour::Start()
{
    if (auto* icon = statusIcon.Get())
    {
        defaultColorOverlay = icon->Color();
        // Back in the lobby from a round the client is still signed in, and no new result will come.
        const auto* manager = Online::Multiplayer::PhotonManager::Instance();
        // Without a manager the icon starts as not connected.
        icon->Color(manager != nullptr && manager->IsLoggedIn() ? connectedColor : notConnectedColor);
    }
    if (auto* progress = progressText.Get())
    {
        progress->Text("Connecting...");
    }
}

void UIMultiplayerPhotonLoginStatusBehaviour::HandleLoginResults(Runtime::EventSender,
                                                                 PhotonLoginResultEventArgs& _args)
{
    // Only Fail counts as a failure; every other result is shown as connected.
    const bool failed = _args.Result() == PhotonLoginResultEventArgs::LoginResult::Fail;
    if (auto* icon = statusIcon.Get())
    {
        icon->Color(failed ? errorColor : connectedColor);
    }
    if (auto* reason = reasonText.Get())
    {
        const auto* network = Online::Multiplayer::PhotonNetwork::Instance();
        // Written on success too, with an empty string, so that the reason for an earlier failure
        // does not stay on screen beside a connected icon. A failure without a network instance
        // has no reason to quote and also leaves the label empty.
        reason->Text(failed && network != nullptr
                         ? "Cannot reach the room service: " + std::string(network->LastDisconnectReason())
                         : std::string());
    }
    if (auto* progress = progressText.Get(); progress && failed)
    {
        progress->Text("Not connected");
    }
}

} // namespace Quorvel::Core::UIOnline
