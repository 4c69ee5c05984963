#pragma once

#include "game/Engine/BehaviourTree/Task.h"

#include <memory>

namespace Quorvel::Game::Tessik::BehaviourTree
{

// Re-runs its child once per tick and reports running until the child succeeds.
class UntilSuccess : public Task
{
public:
    explicit UntilSuccess(std::unique_ptr<Task> _child);

    TaskStatus OnUpdate() override;
    std::span<const std::unique_ptr<Task>> Children() const override { return {&child, 1}; }

private:
    std::unique_ptr<Task> child;
};

} // namespace Quorvel::Game::Tessik::BehaviourTree
