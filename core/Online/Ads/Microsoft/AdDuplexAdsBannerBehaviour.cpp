/*
 * Runs the base class's two banner steps for the AdDuplex kind: creation at Init, then showing or
 * hiding on each visibility event.
 */
#include "core/Online/Ads/Microsoft/AdDuplexAdsBannerBehaviour.h"

#include "core/System/Logging/Logging.h"

namespace Quorvel::Core::Online
{

void AdDuplexAdsBannerBehaviour::Init()
{
    InitBanner(AdsType::AdDuplex);
    CoreSystem::Logging::Live()->Log("{0}.Init - Ad Duplex Ad Banner created.", ClassName());
}

void AdDuplexAdsBannerBehaviour::HandleChangeAdVisibility(Runtime::EventSender,
                                                          AdsCommonChangeAllAdsVisibilityEventArgs& _args)
{
    // Kept so that InitBanner can hide a banner created after this event.
    visible = _args.Visible();
    ChangeBannerVisibility(AdsType::AdDuplex, visible);
}

} // namespace Quorvel::Core::Online
