/*
 * Runs the game off-screen for one screenshot and turns the outcome into an exit code. The frame
 * count is settled once and given to both the presenter and RunGame, so the run can't go past the
 * frame to be captured.
 */
#include "apps/tessik/OffScreenRun.h"

#include "apps/tessik/GameRun.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/render/Screen.h"
#include "runtime/render/SdlPresenter.h"

#include <cstdio>

namespace Tessik
{

int RunOffScreen(const AppOptions& options)
{
    Runtime::AudioDevice audio(true);
    Runtime::Screen screen(Runtime::ScreenMode::OffScreen,
                           Runtime::DisplaySettings{.width = options.width, .height = options.height});
    Runtime::SdlPresenter presenter(screen);
    AppOptions run = options;
    // Without --frames, both the run and the capture use frame 1.
    run.frames = options.frames.value_or(1);
    presenter.ScreenshotAtFrame(options.screenshot, *run.frames);
    Runtime::SimulatedClock clock;
    if (const int exitCode = RunGame(run, clock, &presenter, nullptr); exitCode != 0)
        return exitCode;
    if (presenter.ScreenshotFailed()) // the presenter said why
        return 1;
    // Reached when the run succeeded but quit early, say after frame 10 of 60.
    if (!presenter.ScreenshotWritten())
    {
        std::fprintf(stderr, "tessik: no screenshot written to %s: the run ended before frame %llu\n",
                     options.screenshot.c_str(), static_cast<unsigned long long>(*run.frames));
        return 1;
    }
    return 0;
}

} // namespace Tessik
