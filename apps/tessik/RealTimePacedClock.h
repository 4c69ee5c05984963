#pragma once

#include "runtime/loop/Clock.h"

#include <chrono>
#include <thread>

namespace Tessik
{

// Fixed steps, like the simulated clock, but never ahead of the wall clock: each frame waits until
// its step of real time has passed. An autoplayed round needs it: the computer's time-outs count
// real milliseconds while the turn time counts frame time, and a loop running flat out would use up
// a 30-second turn in the second a 5x5 search takes.
class RealTimePacedClock final : public Runtime::Clock
{
public:
    explicit RealTimePacedClock(double _step) : step(_step) {}

    double NextFrameDelta() override
    {
        const auto now = std::chrono::steady_clock::now();
        // After a stall, start afresh instead of running frames back to back to catch up.
        due = due < now ? now + Step() : due + Step();
        std::this_thread::sleep_until(due);
        return step;
    }

private:
    std::chrono::steady_clock::duration Step() const
    {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(step));
    }

    double step;
    std::chrono::steady_clock::time_point due{};
};

} // namespace Tessik
