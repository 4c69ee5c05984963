#pragma once

#include "game/Engine/AI/AIWorkerPool.h"

#include <atomic>
#include <memory>
#include <optional>

namespace Quorvel::Game::Tessik::Engine
{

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
            });
        return result;
    }

    bool IsReady() const { return state->ready.load(std::memory_order_acquire); }
    // Only after IsReady.
    const T& Value() const { return *state->value; }

private:
    struct State
    {
        std::atomic<bool> ready{false};
        std::optional<T> value;
    };

    AIPublishedResult() : state(std::make_shared<State>()) {}

    std::shared_ptr<State> state;
};

} // namespace Quorvel::Game::Tessik::Engine
