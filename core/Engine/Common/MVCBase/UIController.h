#pragma once

#include "core/Engine/Common/MVCBase/ControllerBase.h"

namespace Quorvel::Core::Engine
{

// The controller of user-interface behaviours, which keep running whatever the game state.
class UIController : public ControllerBase
{
protected:
    void Awake() override
    {
        ControllerBase::Awake();
        AlwaysUpdate(true);
    }
};

} // namespace Quorvel::Core::Engine
