/*
 * Builds what a windowed game needs, from the screen to the clock, and leaves the frames to
 * RunGame, whose result is returned. A display that cannot be opened ends the run with code 1
 * before the other parts exist. The presenter is built on the screen, so the screen is declared
 * first and destroyed last.
 */
#include "apps/tessik/WindowedRun.h"

#include "apps/tessik/GameRun.h"
#include "game/Engine/Preferences/PlayerPrefs.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/input/sdl/SdlInputPump.h"
#include "runtime/loop/RealClock.h"
#include "runtime/render/Screen.h"
#include "runtime/render/SdlPresenter.h"
#include "scenes/parts/FullScreenToggle.h"

#include <cstdio>
#include <memory>

namespace Tessik
{

int RunWindowed(const AppOptions& options)
{
    // Declared outside the try block so that it outlives it; only the screen's construction is
    // covered by the handler below.
    std::unique_ptr<Runtime::Screen> screen;
    try
    {
        screen = std::make_unique<Runtime::Screen>(
            Runtime::ScreenMode::Window,
            Runtime::DisplaySettings{
                .width = options.width,
                .height = options.height,
                // The player's choice from Options (or F11 there); the desktop's resolution, no mode change.
                .fullScreen = Quorvel::Game::Tessik::Engine::PlayerPrefs::Store().GetInt(
                                  Quorvel::Game::Tessik::Scenes::FullScreenKey, 0) != 0});
    }
    catch (const Runtime::DisplayUnavailable& error)
    {
        std::fprintf(stderr, "tessik: %s\n", error.what());
        return 1;
    }
    Runtime::AudioDevice audio(false);
    Runtime::SdlPresenter presenter(*screen);
    // Without a frame count the picture is of frame 1; with 120 frames it is of frame 120.
    if (!options.screenshot.empty())
        presenter.ScreenshotAtFrame(options.screenshot, options.frames.value_or(1));
    Runtime::SdlInputPump input({screen->Width(), screen->Height()});
    Runtime::RealClock clock;
    return RunGame(options, clock, &presenter, &input);
}

} // namespace Tessik
