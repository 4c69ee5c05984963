#pragma once

#include "game/Engine/AI/CancellationToken.h"

#include <chrono>
#include <memory>

namespace Quorvel::Game::Tessik::Engine
{

// The time a computer decision runs on: its stopwatch and the one-shot timers that set its steps'
// flags. The game runs on the machine's steady clock; the arena on a simulated one.
class AIClock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~AIClock() = default;
    virtual TimePoint Now() const = 0;
    // Sets _token once _delay has passed on this clock; never stopped.
    virtual void CancelAfter(const CancellationToken& _token, std::chrono::milliseconds _delay) = 0;

    // The steady clock, with the timers of AICancellationTimers.
    static std::shared_ptr<AIClock> Real();
};

} // namespace Quorvel::Game::Tessik::Engine
