/*
 * Adds nothing to the shared tracking base except a separate global type.
 */
#pragma once

#include "core/Engine/Tracking/TrackingManagerBase.h"

namespace Quorvel::Core::Engine
{

class GlobalTrackingManager : public TrackingManagerBase<GlobalTrackingManager>
{
};

} // namespace Quorvel::Core::Engine
