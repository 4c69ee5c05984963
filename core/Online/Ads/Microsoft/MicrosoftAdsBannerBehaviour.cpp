/*
 * Runs the base class's banner steps for the Microsoft kind, once Awake has had the chance to put
 * the test ids in place.
 */
#include "core/Online/Ads/Microsoft/MicrosoftAdsBannerBehaviour.h"

#include "core/System/Logging/Logging.h"

namespace Quorvel::Core::Online
{

void MicrosoftAdsBannerBehaviour::Awake()
{
    MicrosoftAdsBehaviourBase::Awake();
    // Has to come before Init, because InitBanner hands appId and adUnitId to the service there.
    UseTestIdsInDebugBuild(MicrosoftAdsTestIds::BannerAppId);
}

void MicrosoftAdsBannerBehaviour::Init()
{
    InitBanner(AdsType::Microsoft);
    CoreSystem::Logging::Live()->Log("{0}.Init - Microsoft Ad Banner created.", ClassName());
}

void MicrosoftAdsBannerBehaviour::HandleChangeAdVisibility(Runtime::EventSender,
                                                           AdsCommonChangeAllAdsVisibilityEventArgs& _args)
{
    visible = _args.Visible();
    ChangeBannerVisibility(AdsType::Microsoft, visible);
}

} // namespace Quorvel::Core::Online
