#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "core/Online/Common/IsOnlineEventArgs.h"
#include "runtime/events/Event.h"

namespace Quorvel::Core::Online
{

// Announces that the system is online; the online player managers and the leaderboard requests
// start from it.
class OnlineController : public Engine::ControllerBaseSingleton<OnlineController>
{
public:
    Runtime::Event<IsOnlineEventArgs> IsOnlineEvent;

    void IsOnline(Runtime::EventSender _sender, IsOnlineEventArgs& _args)
    {
        if (IsOnlineEvent.HasSubscribers())
        {
            IsOnlineEvent.Raise(_sender, _args);
        }
    }
};

} // namespace Quorvel::Core::Online
