#pragma once

#include "runtime/render/ColorOps.h"
#include "runtime/render/DisplayInfo.h"
#include "runtime/render/DisplaySettings.h"
#include "runtime/render/FramePacer.h"

#include <SDL_pixels.h>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace Runtime
{

enum class ScreenMode
{
    Window,   // a real window on the display
    OffScreen // SDL's software renderer drawing into memory; needs no display
};

// Raised when a window is asked for on a machine without a display; the message says how to run headless.
class DisplayUnavailable : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The surface everything is drawn on: a window with its renderer, or an off-screen image.
class Screen
{
public:
    Screen(ScreenMode _mode, const DisplaySettings& _settings);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    ScreenMode Mode() const { return mode; }
    SDL_Renderer* Renderer() const { return renderer; }
    // The drawable size in pixels now: a window's as the player resized it or full screen made it.
    int Width() const { return Size().first; }
    int Height() const { return Size().second; }
    const DisplaySettings& Settings() const { return settings; }
    DisplayInfo Display() const;

    // Textures belong to one renderer; this changes whenever a renderer is made or destroyed, so
    // caches holding textures know theirs are not for the renderer drawing now.
    static std::uint64_t Generation() { return generation; }

    void Title(const std::string& _title);
    // A window never changes the monitor's mode: full screen covers the desktop at its own
    // resolution, and a window's size is fitted inside the display. Off screen, the image's size.
    void Resolution(int _width, int _height, bool _fullScreen, int _preferredRefreshRate = 0);
    bool FullScreen() const;
    // Full screen at the desktop's resolution, or back to the window it was.
    void FullScreen(bool _on);
    void VSync(bool _on);
    void TargetFrameRate(int _framesPerSecond);
    void SleepTimeout(int _seconds);

    void Clear(const Color& _color);
    // Shows the frame; in a window also waits for the target frame rate.
    void Present();
    // One pixel of what was drawn since the last Clear; black outside the screen.
    SDL_Color PixelAt(int _x, int _y) const;
    // Writes what was drawn since the last Clear as a PNG; throws std::runtime_error naming the file.
    void SaveScreenshot(const std::string& _path) const;

private:
    std::pair<int, int> Size() const;
    // The window size for a wanted one: shrunk, keeping its shape, to fit the display's usable area.
    std::pair<int, int> FittedWindowSize(int _width, int _height) const;
    void CreateOffScreenRenderer();
    void DestroyRenderer();

    inline static std::uint64_t generation = 1;

    ScreenMode mode;
    DisplaySettings settings;
    FramePacer pacer;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

} // namespace Runtime
