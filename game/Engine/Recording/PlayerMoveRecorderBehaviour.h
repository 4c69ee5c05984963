#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "game/Engine/Players/PlayerTurnEndedEventArgs.h"
#include "runtime/events/EventHandler.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Engine
{

class PlayerController;

// Appends the point each of its player's moves went to, deploy and on-board moves alike.
class PlayerMoveRecorderBehaviour : public Core::Engine::BehaviourBase
{
public:
    Runtime::Ref<PlayerController> playerController;

    void Init() override {}

protected:
    void Awake() override;

private:
    void HandleTurnEnded(Runtime::EventSender _sender, PlayerTurnEndedEventArgs& _args);

    Runtime::EventHandler<PlayerTurnEndedEventArgs>* turnEndedEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
