#pragma once

#include "game/Engine/BehaviourTree/Task.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Quorvel::Game::Tessik::BehaviourTree
{

// Runs its children in order within one tick until one is still running or fails. A running child is
// resumed at the next tick; the children before it are not run again.
class Sequence : public Task
{
public:
    explicit Sequence(std::vector<std::unique_ptr<Task>> _children);

    TaskStatus OnUpdate() override;
    std::span<const std::unique_ptr<Task>> Children() const override { return children; }

private:
    std::vector<std::unique_ptr<Task>> children;
    std::size_t currentChild = 0;
};

} // namespace Quorvel::Game::Tessik::BehaviourTree
