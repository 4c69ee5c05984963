/*
 * Requests a video interstitial at Init and shows it from two places: the ready callback, if
 * advertisements are visible by then, and a later visibility event that turns them on. The stored
 * visible value links the two, so a hide that comes before the video is ready holds it back until
 * the next event that shows advertisements.
 */
#include "core/Online/Ads/Microsoft/MicrosoftAdsInterstitialBehaviour.h"

#include "core/System/Logging/Logging.h"

namespace Quorvel::Core::Online
{

void MicrosoftAdsInterstitialBehaviour::Awake()
{
    MicrosoftAdsBehaviourBase::Awake();
    UseTestIdsInDebugBuild(MicrosoftAdsTestIds::InterstitialVideoAppId);
}

void MicrosoftAdsInterstitialBehaviour::Init()
{
    if (nativeAdsService != nullptr)
    {
        initialised = true;
        nativeAdsService->InitializeInterstitial(AdsType::Microsoft, appId, adUnitId);
        nativeAdsService->RequestInterstitial(AdsType::Microsoft, INativeAdsService::InterstitialKind::Video);
        nativeAdsService->InterstitialErrorCallback(AdsType::Microsoft, RaiseAdsErrorCallback());
        // Registering after the request misses nothing, since the service calls back at a later
        // frame and never inside the call.
        nativeAdsService->InterstitialReadyCallback(
            AdsType::Microsoft,
            [self = Runtime::Ref<MicrosoftAdsInterstitialBehaviour>(this)](AdsType _kind)
            {
                // Reads visible when the video is ready, not when it was requested, so a hide in
                // between counts.
                if (auto* placement = self.Get(); placement != nullptr && placement->visible)
                    placement->nativeAdsService->ShowInterstitial(_kind);
            });
    }
    CoreSystem::Logging::Live()->Log("{0}.Init - Microsoft Ad Interstitial Video Ad created.", ClassName());
}

void MicrosoftAdsInterstitialBehaviour::HandleChangeAdVisibility(
    Runtime::EventSender, AdsCommonChangeAllAdsVisibilityEventArgs& _args)
{
    visible = _args.Visible();
    ShowPlaceHolder(visible);
    if (visible && initialised)
        nativeAdsService->ShowInterstitial(AdsType::Microsoft);
}

} // namespace Quorvel::Core::Online
