#pragma once

#include "core/Engine/Profile/PlayerOneProfileManager.h"
#include "core/Online/Profile/OnlinePlayerManagerBase.h"
#include "core/Online/Profile/OnlinePlayerProfileControllerBase.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Core::Online
{

// Player one's online profile chain: its controller sits among its own children, its local profile
// manager is the PlayerOneProfileManager.
class PlayerOneOnlineManager : public OnlinePlayerManagerBase<PlayerOneOnlineManager>
{
public:
    PlayerOneOnlineManager() : OnlinePlayerManagerBase(1) {}

protected:
    void GetComponents() override
    {
        onlinePlayerProfileController = Owner().GetComponentInChildren<PlayerOneOnlineProfileController>();
        playerProfileManager = Engine::PlayerOneProfileManager::Instance();
    }
};

} // namespace Quorvel::Core::Online
