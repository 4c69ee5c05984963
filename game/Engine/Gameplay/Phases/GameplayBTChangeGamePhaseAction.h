#pragma once

#include "game/Engine/BehaviourTree/Task.h"
#include "game/Engine/Gameplay/Phases/GamePhaseBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// Writes its phase as the round's current phase and succeeds. Every write announces the phase again,
// so the tree must run each of these once.
class GameplayBTChangeGamePhaseAction : public BehaviourTree::Action
{
public:
    // The phase this task switches to, despite the field's name.
    explicit GameplayBTChangeGamePhaseAction(const GamePhaseBase* _gameRules) : gameRules(_gameRules) {}

    BehaviourTree::TaskStatus OnUpdate() override;

private:
    const GamePhaseBase* gameRules;
};

} // namespace Quorvel::Game::Tessik::Engine
