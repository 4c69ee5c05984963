#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "game/Online/Multiplayer/MultiplayerPlayerInstantiatedEventArgs.h"
#include "runtime/events/Event.h"

namespace Quorvel::Game::Tessik::Online::Multiplayer
{

// The networked round's hub: announces each networked player object as it is bound to a player.
class MultiplayerPlayerController : public Core::Engine::ControllerBaseSingleton<MultiplayerPlayerController>
{
public:
    Runtime::Event<MultiplayerPlayerInstantiatedEventArgs> PlayerInstantiatedEvent;

    void PlayerInstantiated(Runtime::EventSender _sender, MultiplayerPlayerInstantiatedEventArgs& _args)
    {
        if (PlayerInstantiatedEvent.HasSubscribers())
        {
            PlayerInstantiatedEvent.Raise(_sender, _args);
        }
    }
};

} // namespace Quorvel::Game::Tessik::Online::Multiplayer
