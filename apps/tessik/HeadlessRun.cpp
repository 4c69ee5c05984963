/*
 * Chooses the clock for a run without a window and passes RunGame neither presenter nor input.
 * Autoplay gets the paced clock, other runs the plain simulated one.
 */
#include "apps/tessik/HeadlessRun.h"

#include "apps/tessik/GameRun.h"
#include "apps/tessik/OffScreenRun.h"
#include "apps/tessik/RealTimePacedClock.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/loop/SimulatedClock.h"

namespace Tessik
{

int RunHeadless(const AppOptions& options)
{
    // A screenshot takes precedence over autoplay's choice of clock, and returns before this
    // function opens an audio device.
    if (!options.screenshot.empty())
        return RunOffScreen(options);
    Runtime::AudioDevice audio(true); // SDL's dummy driver: sounds play into nothing
    if (options.autoplay)
    {
        RealTimePacedClock clock(Runtime::SimulatedClock::defaultStep);
        return RunGame(options, clock, nullptr, nullptr);
    }
    Runtime::SimulatedClock clock;
    return RunGame(options, clock, nullptr, nullptr);
}

} // namespace Tessik
