/*
 * Owns either a window with its renderer or an image in memory with a software renderer, and
 * offers clearing, presenting, resizing and reading back on both. A null window marks the
 * off-screen case, and most methods branch on it. The settings record what was asked for, while a
 * window's real size and full-screen state are read from SDL. Making or destroying a renderer
 * raises the generation, which tells sprites that their cached textures are gone. Pixels are to be
 * read after drawing and before Present.
 */
#include "runtime/render/Screen.h"

#include "runtime/log/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <png.h>

namespace Runtime
{
namespace
{

constexpr int MinimumWindowWidth = 640, MinimumWindowHeight = 480;
constexpr float DisplayShare = 0.9f; // of the usable area a new window may take, so its frame shows

std::string NoDisplayMessage(const char* _reason)
{
    return std::string("No display is available (") + _reason +
           "). Run `tessik --headless` to play without a window, or `tessik --headless --screenshot FILE.png "
           "--frames N` to render off-screen.";
}

} // namespace

// The destructor does not run when a constructor throws, so each failure below first undoes what
// has been set up by then.
Screen::Screen(ScreenMode _mode, const DisplaySettings& _settings) : mode(_mode), settings(_settings)
{
    pacer.TargetFrameRate(settings.targetFrameRate);
    // This path leaves SDL's video subsystem alone, which is why it works without a display; the
    // destructor accordingly shuts video down only when there is a window.
    if (mode == ScreenMode::OffScreen)
    {
        CreateOffScreenRenderer();
        return;
    }
#ifdef __linux__
    // Without a display to name, SDL's Wayland probe only prints an error of its own to the console.
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr)
    {
        if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr)
            throw DisplayUnavailable(NoDisplayMessage("neither DISPLAY nor WAYLAND_DISPLAY is set"));
        // Reached only with DISPLAY set, so X11 is the one display that was named.
        if (SDL_getenv("WAYLAND_DISPLAY") == nullptr)
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayUnavailable(NoDisplayMessage(SDL_GetError()));
    // With no display SDL falls back to drivers that show nothing; a window there would run unseen.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    // A driver that shows nothing is accepted only when the environment asked for it by name:
    // SDL_VIDEODRIVER=dummy passes, while the same driver picked by SDL itself is refused.
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (requested == nullptr || driver != requested))
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayUnavailable(NoDisplayMessage("SDL found no screen to show a window on"));
    }
    Uint32 windowFlags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    if (settings.fullScreen)
        windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // No window exists yet, so the size is fitted to display 0.
    const auto [width, height] = FittedWindowSize(settings.width, settings.height);
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, windowFlags);
    if (window == nullptr)
    {
        // The message is built before the clean-up, since later SDL calls may replace the error
        // text.
        const std::string message = NoDisplayMessage(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayUnavailable(message);
    }
    const Uint32 vsyncFlag = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    if (renderer == nullptr) // no GPU driver: the software renderer still draws into the window
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr)
    {
        const std::string message = NoDisplayMessage(SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayUnavailable(message);
    }
    // This governs fills such as Painter::FillRect, so a colour's alpha takes effect; textures
    // carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetWindowMinimumSize(window, MinimumWindowWidth, MinimumWindowHeight);
    ++generation;
    // Goes through the setter now because without a window it would only store the value.
    SleepTimeout(settings.sleepTimeout);
}

// The renderer goes before the window it draws into. The screen saver setting is given back to the
// system, and the quit matches the constructor's init.
Screen::~Screen()
{
    DestroyRenderer();
    if (window != nullptr)
    {
        SDL_EnableScreenSaver();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// The renderer draws straight into the surface, so the surface must live as long as the renderer.
// If the renderer cannot be made, the surface is freed and reset to null, leaving nothing half
// built.
void Screen::CreateOffScreenRenderer()
{
    surface = SDL_CreateRGBSurfaceWithFormat(0, settings.width, settings.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr)
        throw std::runtime_error(std::string("Cannot make the off-screen image: ") + SDL_GetError());
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr)
    {
        SDL_FreeSurface(surface);
        surface = nullptr;
        throw std::runtime_error(std::string("Cannot make the software renderer: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    ++generation;
}

// Renderer first, then the surface it draws into. Raising the generation keeps Sprite's destructor
// from destroying a texture that already went with its renderer.
void Screen::DestroyRenderer()
{
    if (renderer != nullptr)
        SDL_DestroyRenderer(renderer); // frees every texture made for it
    renderer = nullptr;
    ++generation;
    if (surface != nullptr)
        SDL_FreeSurface(surface);
    surface = nullptr;
}

DisplayInfo Screen::Display() const
{
    DisplayInfo info;
    SDL_RendererInfo rendererInfo{};
    if (SDL_GetRendererInfo(renderer, &rendererInfo) == 0)
        info.graphicsDeviceName = rendererInfo.name;
    // Off screen there is no monitor to ask, so the image's own size is reported as the one
    // supported mode, with refresh rate 0.
    if (window == nullptr)
    {
        info.current = {settings.width, settings.height, 0};
        info.supported.push_back(info.current);
        return info;
    }
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(display, &desktop) == 0)
        info.current = {desktop.w, desktop.h, desktop.refresh_rate};
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i)
    {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) == 0)
            info.supported.push_back({mode.w, mode.h, mode.refresh_rate});
    }
    return info;
}

void Screen::Title(const std::string& _title)
{
    settings.title = _title;
    if (window != nullptr)
        SDL_SetWindowTitle(window, _title.c_str());
}

// Off screen the settings hold the image's size. A window is asked for its renderer's output in
// pixels, which can differ from the window's size on a high-density display; the window's size is
// the fallback.
std::pair<int, int> Screen::Size() const
{
    int width = settings.width, height = settings.height;
    if (window != nullptr && SDL_GetRendererOutputSize(renderer, &width, &height) != 0)
        SDL_GetWindowSize(window, &width, &height);
    return {width, height};
}

// The smallest of the two ratios and 1 scales both sides, so a window is never enlarged. Wanting
// 2000 x 1000 on a usable area of 1000 x 1000 gives 0.9 * 1000 / 2000 = 0.45, hence about 900 x
// 450. If the usable area cannot be read, the wanted size is returned as it is.
std::pair<int, int> Screen::FittedWindowSize(int _width, int _height) const
{
    SDL_Rect usable{};
    const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0 || usable.w < 1 || usable.h < 1)
        return {_width, _height};
    const float shrink =
        std::min({1.0f, DisplayShare * static_cast<float>(usable.w) / static_cast<float>(_width),
                  DisplayShare * static_cast<float>(usable.h) / static_cast<float>(_height)});
    return {std::max(1, static_cast<int>(static_cast<float>(_width) * shrink)),
            std::max(1, static_cast<int>(static_cast<float>(_height) * shrink))};
}

bool Screen::FullScreen() const
{
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test finds
    // desktop full screen too. SDL is asked because the stored setting keeps the wish even when a
    // change failed.
    return window != nullptr ? (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0
                             : settings.fullScreen;
}

void Screen::FullScreen(bool _on)
{
    settings.fullScreen = _on;
    if (window != nullptr && SDL_SetWindowFullscreen(window, _on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Cannot change full screen: ") + SDL_GetError());
}

void Screen::Resolution(int _width, int _height, bool _fullScreen, int _preferredRefreshRate)
{
    // Checked before anything is stored, so a refused size leaves the screen as it was.
    // FittedWindowSize also divides by these values.
    if (_width < 1 || _height < 1)
        throw std::invalid_argument("Screen resolution must be at least 1 x 1");
    settings.width = _width;
    settings.height = _height;
    settings.fullScreen = _fullScreen;
    settings.refreshRate = _preferredRefreshRate;
    if (window == nullptr)
    {
        // The image cannot be resized in place: it is made anew, which loses what was drawn and
        // makes sprites upload their textures again.
        DestroyRenderer();
        CreateOffScreenRenderer();
        return;
    }
    // Full screen is settled first, since the size and position below are meant for an ordinary
    // window. When going full screen, the wanted size stays in the settings only.
    FullScreen(_fullScreen);
    if (_fullScreen)
        return;
    const auto [width, height] = FittedWindowSize(_width, _height);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Screen::VSync(bool _on)
{
    // Present reads this setting, so turning vertical sync off also brings the frame pacer into
    // play.
    settings.vsync = _on;
    if (window != nullptr)
        SDL_RenderSetVSync(renderer, _on ? 1 : 0);
}

void Screen::TargetFrameRate(int _framesPerSecond)
{
    settings.targetFrameRate = _framesPerSecond;
    pacer.TargetFrameRate(_framesPerSecond);
}

void Screen::SleepTimeout(int _seconds)
{
    settings.sleepTimeout = _seconds;
    if (window == nullptr)
        return;
    // SDL can only keep the display awake or leave it to the system; a timeout in seconds
    // therefore falls back to the system's own setting.
    if (_seconds == DisplaySettings::NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Screen::Clear(const Color& _color)
{
    const SDL_Color c = ToSdl(_color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
}

void Screen::Present()
{
    SDL_RenderPresent(renderer);
    // With vertical sync on, SDL_RenderPresent does the waiting; off screen nothing waits, so
    // frames run as fast as they are drawn.
    if (window != nullptr && !settings.vsync)
        pacer.WaitForNextFrame();
}

SDL_Color Screen::PixelAt(int _x, int _y) const
{
    // Opaque black is the answer for positions outside the screen, where no read is made.
    std::uint8_t rgba[4] = {0, 0, 0, 255};
    const SDL_Rect pixel{_x, _y, 1, 1};
    if (_x >= 0 && _y >= 0 && _x < Width() && _y < Height())
        SDL_RenderReadPixels(renderer, &pixel, SDL_PIXELFORMAT_RGBA32, rgba, 4);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

void Screen::SaveScreenshot(const std::string& _path) const
{
    // The owning pointer frees the image on the throwing paths as well.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
        SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    if (image == nullptr ||
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image->pixels, image->pitch) != 0)
        throw std::runtime_error("Cannot read the frame for " + _path + ": " + SDL_GetError());
    // Written beside the target and renamed, so a failed write never leaves half a PNG behind.
    const std::string partial = _path + ".partial";
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image->w);
    png.height = static_cast<png_uint_32>(image->h);
    png.format = PNG_FORMAT_RGBA;
    // Zero means failure, with the reason in png.message. The row stride counts components, which
    // at one byte each equals the surface's pitch.
    if (png_image_write_to_file(&png, partial.c_str(), 0, image->pixels, image->pitch, nullptr) == 0)
    {
        const std::string message = "Cannot write the screenshot " + _path + ": " + png.message;
        std::remove(partial.c_str());
        throw std::runtime_error(message);
    }
    if (std::rename(partial.c_str(), _path.c_str()) != 0)
    {
        std::remove(partial.c_str());
        throw std::runtime_error("Cannot write the screenshot " + _path);
    }
}

} // namespace Runtime
