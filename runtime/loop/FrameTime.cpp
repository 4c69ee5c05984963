/*
 * Keeps scaled and unscaled time side by side.
 */
#include "runtime/loop/FrameTime.h"

#include <cmath>
#include <stdexcept>

namespace Runtime
{

void FrameTime::TimeScale(double scale)
{
    // NaN passes a plain less-than test, hence isfinite.
    if (!std::isfinite(scale) || scale < 0.0)
        throw std::invalid_argument("Time scale must be a finite number of at least 0");
    timeScale = scale;
}

void FrameTime::BeginFrame(double unscaledDelta)
{
    unscaledDeltaTime = unscaledDelta;
    // At scale 0.5, a 0.02 step adds 0.01.
    deltaTime = unscaledDelta * timeScale;
    unscaledTime += unscaledDelta;
    time += deltaTime;
    ++frameCount;
}

} // namespace Runtime
