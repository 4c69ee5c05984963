#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"

namespace Quorvel::Core::Engine
{

// The controller of behaviours that belong to the whole scene rather than to one area. It always
// updates: the singleton's creation step sets AlwaysUpdate.
class EngineController : public ControllerBaseSingleton<EngineController>
{
};

} // namespace Quorvel::Core::Engine
