#pragma once

#include "core/Engine/Stats/StatKind.h"
#include "game/Engine/Game/Session/SessionFrameUpdatedEventArgs.h"
#include "game/Engine/Players/PlayerController.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Engine
{

// How many rounds of the open session playerController has won; ready from the first decided
// round on, never in a scene without a SessionController.
class StatSessionWins : public Core::Engine::StatKind<StatSessionWins>
{
public:
    Runtime::Ref<PlayerController> playerController;

protected:
    void Awake() override;
    virtual void HandleFrameUpdated(Runtime::EventSender _sender, SessionFrameUpdatedEventArgs& _args);

private:
    Runtime::EventHandler<SessionFrameUpdatedEventArgs>* frameUpdateEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
