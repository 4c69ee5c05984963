#pragma once

#include "core/Engine/Profile/PlayerProfileRetrievedEventArgs.h"
#include "game/Engine/Players/PlayerManagerBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// Player one: the local player of the device, named after the player-one profile once it arrives.
class PlayerOneManager : public PlayerManagerBase<PlayerOneManager>
{
public:
    PlayerOneManager() : PlayerManagerBase(1) {}

protected:
    void OnSingletonAwake() override;

private:
    void HandlePlayerProfileRetrieved(Runtime::EventSender _sender,
                                      Core::Engine::PlayerProfileRetrievedEventArgs& _args);

    Runtime::EventHandler<Core::Engine::PlayerProfileRetrievedEventArgs>*
        playerProfileRetrievedEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
