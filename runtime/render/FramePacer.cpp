#include "runtime/render/FramePacer.h"

#include <SDL_timer.h>

namespace Runtime
{

void FramePacer::TargetFrameRate(int _framesPerSecond)
{
    targetFrameRate = _framesPerSecond;
    nextDeadline = 0;
}

void FramePacer::WaitForNextFrame()
{
    if (targetFrameRate < 1)
        return;
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t period = frequency / static_cast<std::uint64_t>(targetFrameRate);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // After a stall longer than a frame, start counting again from now instead of rushing to catch up.
    if (nextDeadline == 0 || now > nextDeadline + period)
        nextDeadline = now;
    if (nextDeadline > now)
    {
        const std::uint64_t milliseconds = (nextDeadline - now) * 1000 / frequency;
        if (milliseconds > 0)
            SDL_Delay(static_cast<std::uint32_t>(milliseconds));
        while (SDL_GetPerformanceCounter() < nextDeadline)
        {
        }
    }
    nextDeadline += period;
}

} // namespace Runtime
