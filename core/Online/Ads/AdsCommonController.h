#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "core/Online/Ads/AdsCommonChangeAllAdsVisibilityEventArgs.h"
#include "core/Online/Ads/AdsCommonErrorEventArgs.h"
#include "runtime/events/Event.h"

namespace Quorvel::Core::Online
{

// The advertising hub of a scene: one event shows or hides every placement, one reports the
// services' errors to the managers. Its init handshake initialises the placements; it always updates.
class AdsCommonController : public Engine::ControllerBaseSingleton<AdsCommonController>
{
public:
    Runtime::Event<AdsCommonErrorEventArgs> AdsErrorEvent;
    Runtime::Event<AdsCommonChangeAllAdsVisibilityEventArgs> ChangeAllAdVisibilityEvent;

    void AdsError(Runtime::EventSender _sender, AdsCommonErrorEventArgs& _args)
    {
        if (AdsErrorEvent.HasSubscribers())
            AdsErrorEvent.Raise(_sender, _args);
    }
    void ChangeAllAdVisibility(Runtime::EventSender _sender, AdsCommonChangeAllAdsVisibilityEventArgs& _args)
    {
        if (ChangeAllAdVisibilityEvent.HasSubscribers())
            ChangeAllAdVisibilityEvent.Raise(_sender, _args);
    }
};

} // namespace Quorvel::Core::Online
