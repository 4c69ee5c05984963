#pragma once

#include "game/Engine/BehaviourTree/Task.h"
#include "game/Engine/Players/GameplayTurnEndedEventArgs.h"
#include "runtime/events/EventHandler.h"

namespace Quorvel::Game::Tessik::Engine
{

// Succeeds once every piece of every player stands on the board. The flag is refreshed inside every
// turn end (a direct subscription: a task is no component and has no deferred queue), so it is
// current before the next turn starts.
class GameplayBTAllPiecesDeployedCondition : public BehaviourTree::Conditional
{
public:
    GameplayBTAllPiecesDeployedCondition() : turnEndedHandler(*this) {}
    ~GameplayBTAllPiecesDeployedCondition() override;

    void OnAwake() override;
    BehaviourTree::TaskStatus OnUpdate() override;

private:
    class TurnEndedHandler : public Runtime::EventHandler<GameplayTurnEndedEventArgs>
    {
    public:
        explicit TurnEndedHandler(GameplayBTAllPiecesDeployedCondition& _task) : task(_task) {}
        void Invoke(Runtime::EventSender _sender, GameplayTurnEndedEventArgs& _args) override
        {
            task.HandleTurnEnded(_sender, _args);
        }

    private:
        GameplayBTAllPiecesDeployedCondition& task;
    };

    void HandleTurnEnded(Runtime::EventSender _sender, GameplayTurnEndedEventArgs& _args);

    bool areAllGamePiecesDeployed = false;
    TurnEndedHandler turnEndedHandler;
    bool isSubscribed = false;
};

} // namespace Quorvel::Game::Tessik::Engine
