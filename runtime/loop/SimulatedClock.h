#pragma once

#include "runtime/loop/Clock.h"

namespace Runtime
{

// Every frame lasts exactly one step, however long it really took: headless runs and tests are
// deterministic and run as fast as the machine allows.
class SimulatedClock final : public Clock
{
public:
    static constexpr double defaultStep = 1.0 / 60.0;

    // Throws std::invalid_argument unless the step is a positive finite number.
    explicit SimulatedClock(double step = defaultStep);

    double Step() const { return step; }
    double NextFrameDelta() override { return step; }

private:
    double step;
};

} // namespace Runtime
