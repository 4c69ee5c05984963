/*
 * Adds only the service kind to the base placement; unlike the Microsoft banner it keeps its own
 * ids in a debug build too.
 */
#pragma once

#include "core/Online/Ads/Microsoft/MicrosoftAdsBehaviourBase.h"

namespace Quorvel::Core::Online
{

// An AdDuplex banner over its placeholder.
class AdDuplexAdsBannerBehaviour : public MicrosoftAdsBehaviourBase
{
public:
    void Init() override;

protected:
    void HandleChangeAdVisibility(Runtime::EventSender _sender,
                                  AdsCommonChangeAllAdsVisibilityEventArgs& _args) override;
};

} // namespace Quorvel::Core::Online
