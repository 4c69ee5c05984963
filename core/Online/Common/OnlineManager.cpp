/*
 * Turns a successful PlayFab sign-in into the announcement that the system is online. Start hands
 * the showAds setting to the ads manager and subscribes to login results. HandleLoginResult
 * records each outcome and, for a success that carries a result, sets isOnline and raises the
 * controller's event with the player's id.
 */
#include "core/Online/Common/OnlineManager.h"

#include "core/Online/Ads/Microsoft/MicrosoftAdsManager.h"
#include "core/Online/Common/OnlineController.h"
#include "core/Online/PlayFab/Login/PlayFabController.h"
#include "core/System/Logging/Logging.h"

namespace Quorvel::Core::Online
{

void OnlineManager::Start()
{
    // No Xbox Live manager exists in this game, so showXboxProfile has no one to go to.
    isOnline = false;
    if (auto* ads = MicrosoftAdsManager::Instance())
    {
        ads->ChangeAllAdVisibility(showAds);
    }
    if (auto* controller = PlayFabController::Instance())
    {
        loginResultEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *controller, controller->LoginResultEvent,
            [this](Runtime::EventSender _sender, PlayFabLoginResultEventArgs& _args)
            { HandleLoginResult(_sender, _args); });
    }
}

void OnlineManager::HandleLoginResult(Runtime::EventSender, PlayFabLoginResultEventArgs& _args)
{
    // Recorded before the check, so a failed attempt is kept as well.
    lastLoginResult = _args.Result();
    // A failure after an earlier success returns here and leaves isOnline true.
    if (_args.Result() != LoginResult::Success || !_args.PlayFabLoginResult())
    {
        return;
    }
    // Set before the event is raised, so a handler that asks IsOnline during it gets true.
    isOnline = true;
    if (auto* controller = OnlineController::Instance())
    {
        IsOnlineEventArgs args(OnlineServiceEnum::PlayFab,
                               _args.PlayFabLoginResult()->value("PlayFabId", std::string()));
        controller->IsOnline(this, args);
    }
    if (auto* log = CoreSystem::Logging::Instance())
    {
        log->Log(CoreSystem::Logging::LogType::Info,
                 "HandleIsOnline - Online Service is Online. Service: PlayFab");
    }
}

} // namespace Quorvel::Core::Online
