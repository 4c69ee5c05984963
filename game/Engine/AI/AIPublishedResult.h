#pragma once

#include "game/Engine/AI/AIWorkerPool.h"

#include <atomic>
#include <memory>
#include <optional>

namespace Quorvel::Game::Tessik::Engine
{

// What a waiting step can see of its worker: whether it published a value, and whether it has
// returned at all (with or without one).
struct AIWorkerProgress
{
    std::atomic<bool> ready{false};
    std::atomic<bool> finished{false};

    bool IsReady() const { return ready.load(std::memory_order_acquire); }
    bool IsFinished() const { return finished.load(std::memory_order_acquire); }
};

// The hand-over of one decision step: a worker computes a value and publishes it once; the
// main thread polls it once per frame. The value is written before the release store of the
// ready flag, so a poll that sees the flag sees the whole value. A worker that throws, or
// returns no value, publishes nothing: the poller then falls back when its flag is set.
template <typename T> class AIPublishedResult
{
public:
    // _work returns std::optional<T>.
    template <typename Work> static AIPublishedResult Start(Work _work)
    {
        AIPublishedResult result;
        AIWorkerPool::Enqueue(
            [state = result.state, work = std::move(_work)]() mutable
            {
                std::optional<T> value;
                try
                {
                    AIWorkerPool::RunInPool([&] { value = work(); });
                }
                catch (const std::exception&)
                {
                    // No result: the routine waits for its flag and falls back, as on a time-out.
                }
                // Published outside the pool, so that the hand-over itself is what a race detector sees.
                if (value)
                {
                    state->value = std::move(value);
                    state->ready.store(true, std::memory_order_release);
                }
                state->finished.store(true, std::memory_order_release);
            });
        return result;
    }

    bool IsReady() const { return state->IsReady(); }
    // Only after IsReady.
    const T& Value() const { return *state->value; }
    const AIWorkerProgress& Progress() const { return *state; }

private:
    struct State : AIWorkerProgress
    {
        std::optional<T> value;
    };

    AIPublishedResult() : state(std::make_shared<State>()) {}

    std::shared_ptr<State> state;
};

} // namespace Quorvel::Game::Tessik::Engine
