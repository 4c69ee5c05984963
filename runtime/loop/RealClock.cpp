/*
 * Returns the time since the previous call; a 3 s stall yields 0.25 and the rest is dropped.
 */
#include "runtime/loop/RealClock.h"

#include <algorithm>

namespace Runtime
{

double RealClock::NextFrameDelta()
{
    auto now = std::chrono::steady_clock::now();
    double delta = last ? std::chrono::duration<double>(now - *last).count() : 0.0;
    last = now;
    return std::min(delta, maxDelta);
}

} // namespace Runtime
