/*
 * Forwards the component's start and frame callbacks to the owned tree; without a tree both do
 * nothing.
 */
#include "game/Engine/BehaviourTree/BehaviourTreeRunner.h"

namespace Quorvel::Game::Tessik::BehaviourTree
{

void BehaviourTreeRunner::Start()
{
    if (tree)
    {
        tree->Start();
    }
}

void BehaviourTreeRunner::Update()
{
    if (tree)
    {
        tree->Tick();
    }
}

} // namespace Quorvel::Game::Tessik::BehaviourTree
