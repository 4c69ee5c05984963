/*
 * Shows a Unity banner once its placement has loaded and follows the visibility event of the
 * common controller. Init and a show event both lead to StartShowWhenReady, which keeps one
 * polling routine at a time; a hide event stops that routine and hides the banner. The visible and
 * initialised flags let the event and Init come in either order.
 */
#include "core/Online/Ads/AdsUnityBannerBehaviour.h"

#include "core/Online/Ads/AdsCommonController.h"
#include "core/System/Logging/Logging.h"

namespace Quorvel::Core::Online
{

void AdsUnityBannerBehaviour::Awake()
{
    auto* controller = AdsCommonController::Instance();
    AttachToController(controller);
    if (controller != nullptr)
    {
        adsVisibilityEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *controller, controller->ChangeAllAdVisibilityEvent, this,
            &AdsUnityBannerBehaviour::HandleChangeAdVisibility);
    }
}

void AdsUnityBannerBehaviour::Init()
{
    CoreSystem::Logging::Live()->Log("{0}.Init - Unity Ad Banner created.", ClassName());
    initialised = true;
    if (visible)
        StartShowWhenReady();
}

void AdsUnityBannerBehaviour::HandleChangeAdVisibility(Runtime::EventSender,
                                                       AdsCommonChangeAllAdsVisibilityEventArgs& _args)
{
    visible = _args.Visible();
    if (visible)
    {
        if (initialised)
            StartShowWhenReady();
        return;
    }
    // A hidden banner must not come back when its placement turns ready later.
    if (showWhenReadyRoutine)
        StopRoutine(showWhenReadyRoutine);
    showWhenReadyRoutine = {};
    if (mobileAdsService != nullptr)
        mobileAdsService->Hide();
}

void AdsUnityBannerBehaviour::StartShowWhenReady()
{
    // A show event that arrives while the routine still polls starts no second one, because its id
    // is set.
    if (!showWhenReadyRoutine && mobileAdsService != nullptr)
        showWhenReadyRoutine = StartRoutine(ShowWhenReady());
}

Runtime::Routine AdsUnityBannerBehaviour::ShowWhenReady()
{
    while (!mobileAdsService->IsReady(placementId))
        co_await Runtime::WaitForSecondsRealtime{ReadyPollSeconds};
    // The position goes first, since the service may draw the banner inside Show.
    mobileAdsService->SetPosition(bannerPosition);
    mobileAdsService->Show(placementId);
    showWhenReadyRoutine = {};
}

} // namespace Quorvel::Core::Online
