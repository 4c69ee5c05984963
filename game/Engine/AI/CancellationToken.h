#pragma once

#include <atomic>
#include <memory>

namespace Quorvel::Game::Tessik::Engine
{

// A cancellation flag shared by a decision, its timer and every worker it starts. Copies share
// one flag; it is set once and read without a lock at the start of every loop iteration.
class CancellationToken
{
public:
    CancellationToken() : flag(std::make_shared<std::atomic<bool>>(false)) {}

    bool IsCancellationRequested() const { return flag->load(std::memory_order_relaxed); }
    void Cancel() const { flag->store(true, std::memory_order_relaxed); }

private:
    std::shared_ptr<std::atomic<bool>> flag;
};

} // namespace Quorvel::Game::Tessik::Engine
