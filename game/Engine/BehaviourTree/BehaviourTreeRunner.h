#pragma once

#include "game/Engine/BehaviourTree/Tree.h"
#include "runtime/object/Component.h"

#include <memory>

namespace Quorvel::Game::Tessik::BehaviourTree
{

// Runs one tree on a scene object: starts it at the first frame (so every component it touches has
// been created and has had its own first frame) and ticks it once per frame.
class BehaviourTreeRunner : public Runtime::Component
{
public:
    BehaviourTreeRunner() { ReceiveUpdates(true); }
    // A tree is not copied with its object: a copy would share the original's tasks.
    BehaviourTreeRunner(const BehaviourTreeRunner&) = delete;

    void SetTree(std::unique_ptr<Tree> _tree) { tree = std::move(_tree); }
    const Tree* GetTree() const { return tree.get(); }

protected:
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<Tree> tree;
};

} // namespace Quorvel::Game::Tessik::BehaviourTree
