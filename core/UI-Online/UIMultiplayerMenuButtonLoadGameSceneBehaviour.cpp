/*
 * Runs a button that either asks the controller to load the scene again or leaves the room for the
 * lobby. In the leaving case the press loads nothing itself: the lobby comes when the left-room
 * event arrives, and the leaving flag ties that event to this button's press.
 */
#include "core/UI-Online/UIMultiplayerMenuButtonLoadGameSceneBehaviour.h"

#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonManager.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "runtime/object/World.h"

namespace Quorvel::Core::UIOnline
{

using namespace Online::Multiplayer;

void UIMultiplayerMenuButtonLoadGameSceneBehaviour::Awake()
{
    UICommonButtonLoadSceneBehaviour::Awake();
    if (auto* controller = PhotonController::Instance())
    {
        playerLeftRoomEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe<PhotonLeftRoomEventArgs>(
            *controller, controller->LeftRoomEvent,
            [this](Runtime::EventSender _sender, PhotonLeftRoomEventArgs& _args)
            { HandlePlayerLeftRoom(_sender, _args); });
    }
}

void UIMultiplayerMenuButtonLoadGameSceneBehaviour::DoOnClick()
{
    // The manager's active scene replaces the button's own scene name, unless useObjectSceneName
    // is set or the manager has no active scene. It must happen before the load request below
    // reads SceneName().
    if (const auto* manager = PhotonManager::Instance();
        !useObjectSceneName && manager != nullptr && !manager->ActiveScene().empty())
    {
        SceneName(manager->ActiveScene());
    }
    ShowLoadingText();
    if (reloadScene)
    {
        if (auto* controller = PhotonController::Instance())
        {
            PhotonLoadLevelEventArgs args(SceneName());
            controller->LoadLevel(this, args);
        }
        return;
    }
    if (auto* client = PhotonNetwork::Client(); client != nullptr && client->IsConnectedAndReady())
    {
        leaving = client->LeaveRoom(true);
    }
}

void UIMultiplayerMenuButtonLoadGameSceneBehaviour::HandlePlayerLeftRoom(Runtime::EventSender,
                                                                         PhotonLeftRoomEventArgs&)
{
    // A left-room event that this button did not ask for finds leaving false and loads nothing.
    if (const auto* manager = PhotonManager::Instance(); manager != nullptr && leaving)
    {
        World().Scenes().LoadScene(manager->LobbySceneName());
    }
}

} // namespace Quorvel::Core::UIOnline
