#pragma once

#include "core/Engine/Profile/PlayerProfileManagerBase.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Core::Engine
{

// Player one's local profile; its controller sits on the same scene object.
class PlayerOneProfileManager : public PlayerProfileManagerBase<PlayerOneProfileManager>
{
protected:
    void GetComponents() override
    {
        playerProfileController = Owner().GetComponent<Engine::PlayerProfileController>();
    }
};

} // namespace Quorvel::Core::Engine
