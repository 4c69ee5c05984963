/*
 * Names a concrete type for the OnlineStatsControllerBase template and adds nothing to it.
 */
#pragma once

#include "core/Online/Stats/OnlineStatsControllerBase.h"

namespace Quorvel::Core::Online
{

class PlayerOneOnlineStatsController : public OnlineStatsControllerBase<PlayerOneOnlineStatsController>
{
};

} // namespace Quorvel::Core::Online
