/*
 * Names a concrete type for OnlineTrackingControllerBase and adds no members.
 */
#pragma once

#include "core/Online/Tracking/OnlineTrackingControllerBase.h"

namespace Quorvel::Core::Online
{

class PlayerOneOnlineTrackingController
    : public OnlineTrackingControllerBase<PlayerOneOnlineTrackingController>
{
};

} // namespace Quorvel::Core::Online
