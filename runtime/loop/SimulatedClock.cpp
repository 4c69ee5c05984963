/*
 * Rejects a NaN, infinite, zero or negative step at construction, so each later delta is positive
 * and finite.
 */
#include "runtime/loop/SimulatedClock.h"

#include <cmath>
#include <stdexcept>

namespace Runtime
{

SimulatedClock::SimulatedClock(double frameStep) : step(frameStep)
{
    if (!std::isfinite(step) || step <= 0.0)
        throw std::invalid_argument("A simulated clock's step must be a positive number of seconds");
}

} // namespace Runtime
