#pragma once

#include "core/Online/Common/OnlineServiceEnum.h"
#include "core/System/Events/EventArgs.h"

#include <string>

namespace Quorvel::Core::Online
{

// The system went online at a service, as the player with that service's id. A new instance per raise.
class IsOnlineEventArgs : public CoreSystem::EventArgs
{
public:
    IsOnlineEventArgs(OnlineServiceEnum _service, std::string _onlineId)
        : service(_service), onlineId(std::move(_onlineId))
    {
    }

    OnlineServiceEnum Service() const { return service; }
    const std::string& OnlineId() const { return onlineId; }

private:
    OnlineServiceEnum service;
    std::string onlineId;
};

} // namespace Quorvel::Core::Online
