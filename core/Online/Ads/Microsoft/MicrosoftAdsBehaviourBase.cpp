/*
 * Connects one ad placement in the scene to the native ads service. Awake attaches it to the
 * controller and subscribes it to visibility events; a banner's Init then calls InitBanner, which
 * turns the placeholder's rectangle into screen pixels and creates the banner there. Visibility
 * changes reach the placeholder at once but the service only after Init, while errors travel back
 * through the controller's AdsError.
 */
#include "core/Online/Ads/Microsoft/MicrosoftAdsBehaviourBase.h"

#include "core/Online/Ads/AdsCommonController.h"
#include "core/System/Platform/SystemManager.h"
#include "core/System/Utilities/GameObjectUtilities.h"
#include "runtime/object/ReferenceRemap.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"

namespace Quorvel::Core::Online
{

void MicrosoftAdsBehaviourBase::Awake()
{
    auto* controller = AdsCommonController::Instance();
    AttachToController(controller);
    if (controller == nullptr)
        return;
    adsVisibilityEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
        *controller, controller->ChangeAllAdVisibilityEvent,
        [this](Runtime::EventSender _sender, AdsCommonChangeAllAdsVisibilityEventArgs& _args)
        { HandleChangeAdVisibility(_sender, _args); });
}

void MicrosoftAdsBehaviourBase::RemapReferences(const Runtime::ReferenceRemap& _remap)
{
    BehaviourBase::RemapReferences(_remap);
    _remap(adPlaceHolder);
}

void MicrosoftAdsBehaviourBase::UseTestIdsInDebugBuild(const char* _testAppId)
{
    // Without a SystemManager the ids stay as they are, as in a build that is not a debug build.
    const auto* system = CoreSystem::SystemManager::Instance();
    if (system != nullptr && system->IsDebugBuild())
    {
        appId = _testAppId;
        adUnitId = MicrosoftAdsTestIds::AdUnitId;
    }
}

INativeAdsService::ErrorCallback MicrosoftAdsBehaviourBase::RaiseAdsErrorCallback()
{
    return
        [self = Runtime::Ref<MicrosoftAdsBehaviourBase>(this)](AdsType _kind, const std::string& _errorText)
    {
        // Looked up when the error arrives rather than captured, so an error that comes after the
        // controller has gone is dropped.
        auto* controller = AdsCommonController::Instance();
        if (self.Get() != nullptr && controller != nullptr)
        {
            AdsCommonErrorEventArgs args(_kind, _errorText);
            controller->AdsError(self.Get(), args);
        }
    };
}

void MicrosoftAdsBehaviourBase::ShowPlaceHolder(bool _visible)
{
    if (auto* placeHolder = adPlaceHolder.Get())
        placeHolder->SetActive(_visible);
}

void MicrosoftAdsBehaviourBase::InitBanner(AdsType _kind)
{
    if (nativeAdsService == nullptr)
        return;
    // Set before the end of this method, where ChangeBannerVisibility passes a hide to the service
    // only if it is true.
    initialised = true;
    nativeAdsService->InitializeBanner(_kind, appId, adUnitId);
    auto* placeHolder = adPlaceHolder.Get();
    auto* rect = placeHolder ? placeHolder->GetComponentInChildren<Runtime::RectTransform>(true) : nullptr;
    // With no placeholder or no rectangle in it, no banner is created, but the error callback
    // below is still registered.
    if (rect != nullptr)
    {
        const auto* canvas = placeHolder->GetComponentInParent<Runtime::Canvas>();
        // Rectangles are laid out when drawn; the banner needs this frame's.
        Runtime::Canvas::ForceUpdateCanvases();
        // At a scale of 2, a placeholder of 320 by 50 canvas units gives a banner of 640 by 100
        // pixels; without a canvas one unit counts as one pixel.
        const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
        const auto screen = CoreSystem::GameObjectUtilities::RectTransformToScreenSpace(*rect, scale);
        // The conversion keeps the size in canvas units; the banner covers its placeholder in pixels.
        nativeAdsService->CreateBanner(_kind, screen.x, screen.y, screen.width * scale,
                                       screen.height * scale);
    }
    nativeAdsService->BannerErrorCallback(_kind, RaiseAdsErrorCallback());
    // A hide that came before Init reached only the placeholder, so it is passed on to the service
    // now.
    if (!visible)
        ChangeBannerVisibility(_kind, false);
}

void MicrosoftAdsBehaviourBase::ChangeBannerVisibility(AdsType _kind, bool _visible)
{
    ShowPlaceHolder(_visible);
    // The flag is set only behind a null check of nativeAdsService, so it guards the pointer as
    // well.
    if (initialised)
        nativeAdsService->SetBannerVisibility(_kind, _visible);
}

} // namespace Quorvel::Core::Online
