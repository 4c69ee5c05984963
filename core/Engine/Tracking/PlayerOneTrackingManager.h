/*
 * Gives player one a tracking manager type apart from the other two.
 */
#pragma once

#include "core/Engine/Tracking/TrackingManagerBase.h"

namespace Quorvel::Core::Engine
{

class PlayerOneTrackingManager : public TrackingManagerBase<PlayerOneTrackingManager>
{
};

} // namespace Quorvel::Core::Engine
