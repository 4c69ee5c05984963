/*
 * Keeps the backend client running: Start subscribes to the login results if there is a
 * controller, and Update services the client once a frame.
 */
#include "core/Online/PlayFab/Login/PlayFabManager.h"

#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"
#include "core/Online/PlayFab/Login/PlayFabController.h"

namespace Quorvel::Core::Online
{

void PlayFabManager::Start()
{
    if (auto* controller = PlayFabController::Instance())
    {
        loginResultEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *controller, controller->LoginResultEvent,
            [this](Runtime::EventSender _sender, PlayFabLoginResultEventArgs& _args)
            { HandleLoginResult(_sender, _args); });
    }
}

void PlayFabManager::Update()
{
    PersistentManagerSingleton::Update();
    // Without this call no finished request would reach its callback, so sign-ins would stay
    // unanswered.
    PlayFabClientAPI::Service();
}

} // namespace Quorvel::Core::Online
