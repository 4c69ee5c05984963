/*
 * Gives player two a tracking manager type apart from the other two.
 */
#pragma once

#include "core/Engine/Tracking/TrackingManagerBase.h"

namespace Quorvel::Core::Engine
{

class PlayerTwoTrackingManager : public TrackingManagerBase<PlayerTwoTrackingManager>
{
};

} // namespace Quorvel::Core::Engine
