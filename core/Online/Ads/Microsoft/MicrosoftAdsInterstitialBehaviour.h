#pragma once

#include "core/Online/Ads/Microsoft/MicrosoftAdsBehaviourBase.h"

namespace Quorvel::Core::Online
{

// A Microsoft video interstitial: requested at Init and shown as soon as it is ready, or at the next
// raise of visibility; never while all advertisements are hidden. The service's test ids in a debug
// build.
class MicrosoftAdsInterstitialBehaviour : public MicrosoftAdsBehaviourBase
{
public:
    void Init() override;

protected:
    void Awake() override;
    void HandleChangeAdVisibility(Runtime::EventSender _sender,
                                  AdsCommonChangeAllAdsVisibilityEventArgs& _args) override;
};

} // namespace Quorvel::Core::Online
