#pragma once

#include "core/Online/Ads/Microsoft/MicrosoftAdsBehaviourBase.h"

namespace Quorvel::Core::Online
{

// A Microsoft Advertising banner over its placeholder; the service's test ids in a debug build.
class MicrosoftAdsBannerBehaviour : public MicrosoftAdsBehaviourBase
{
public:
    void Init() override;

protected:
    void Awake() override;
    void HandleChangeAdVisibility(Runtime::EventSender _sender,
                                  AdsCommonChangeAllAdsVisibilityEventArgs& _args) override;
};

} // namespace Quorvel::Core::Online
