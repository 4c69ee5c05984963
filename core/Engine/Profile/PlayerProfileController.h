#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "core/Engine/Profile/PlayerProfileRetrievedEventArgs.h"
#include "runtime/events/Event.h"

namespace Quorvel::Core::Engine
{

// Announces every new local player profile: player one's name, the HUD, the leaderboard trigger and
// the room service's log-in start from it.
class PlayerProfileController : public ControllerBaseSingleton<PlayerProfileController>
{
public:
    Runtime::Event<PlayerProfileRetrievedEventArgs> PlayerProfileRetrievedEvent;

    void PlayerProfileRetrieved(Runtime::EventSender _sender, PlayerProfileRetrievedEventArgs& _args)
    {
        if (PlayerProfileRetrievedEvent.HasSubscribers())
        {
            PlayerProfileRetrievedEvent.Raise(_sender, _args);
        }
    }
};

} // namespace Quorvel::Core::Engine
