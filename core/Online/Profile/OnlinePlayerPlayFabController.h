#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"

namespace Quorvel::Core::Online
{

// What the profile chain's service behaviours register with.
class OnlinePlayerPlayFabController : public Engine::ControllerBaseSingleton<OnlinePlayerPlayFabController>
{
};

} // namespace Quorvel::Core::Online
