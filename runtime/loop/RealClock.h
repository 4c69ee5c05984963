#pragma once

#include "runtime/loop/Clock.h"

#include <chrono>
#include <optional>

namespace Runtime
{

// Wall-clock frame lengths from the steady clock. The first frame lasts 0; a frame is never counted as
// longer than maxDelta, so a stall (a debugger, a dragged window) does not make the game jump.
class RealClock final : public Clock
{
public:
    static constexpr double maxDelta = 0.25;

    double NextFrameDelta() override;

private:
    std::optional<std::chrono::steady_clock::time_point> last;
};

} // namespace Runtime
