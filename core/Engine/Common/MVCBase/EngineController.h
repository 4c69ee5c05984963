#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"

namespace Quorvel::Core::Engine
{

// The controller of behaviours that belong to the whole scene rather than to one area.
class EngineController : public ControllerBaseSingleton<EngineController>
{
protected:
    void OnSingletonAwake() override { AlwaysUpdate(true); }
};

} // namespace Quorvel::Core::Engine
