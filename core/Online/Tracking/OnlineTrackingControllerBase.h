#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"

namespace Quorvel::Core::Online
{

// A player's online tracking hub; the tracking behaviours of this game register elsewhere, so it
// carries nothing of its own.
template <class T> class OnlineTrackingControllerBase : public Engine::ControllerBaseSingleton<T>
{
};

} // namespace Quorvel::Core::Online
