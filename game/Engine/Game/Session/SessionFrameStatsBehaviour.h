#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Engine/GameState/GameStateEndedEventArgs.h"
#include "game/Engine/Gameplay/EndGame/EndGameBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// Records the decided round: fills the open frame's statistics, lists the frame among the run's
// decided rounds and announces it through the SessionController.
class SessionFrameStatsBehaviour : public Core::Engine::BehaviourBase
{
public:
    void Init() override {}

    void UpdateStats(const EndGameBase& _endGameBase);

protected:
    void Awake() override;
    virtual void HandleGameStateEnded(Runtime::EventSender _sender,
                                      Core::Engine::GameStateEndedEventArgs& _args);

private:
    Runtime::EventHandler<Core::Engine::GameStateEndedEventArgs>* gameStateEndedEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
