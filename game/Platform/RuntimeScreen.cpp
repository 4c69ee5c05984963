/*
 * Answers display queries and applies display settings through the game's window when there is
 * one, and through the headless fallback otherwise. Each getter and setter asks Window() afresh,
 * so the choice follows the screen attached at the moment of the call. Install registers one
 * instance with the system set-up and then describes the device to it.
 */
#include "game/Platform/RuntimeScreen.h"

#include "core/System/Platform/DeviceClassification.h"
#include "core/System/Platform/SystemPlatform.h"
#include "runtime/render/RenderSystem.h"
#include "runtime/render/Screen.h"

#include <SDL.h>

namespace Quorvel::Game::Tessik::Platform
{
namespace
{

using Core::CoreSystem::ScreenResolution;

// The window the presets may change, or null in headless and off-screen runs.
Runtime::Screen* Window()
{
    // A screen attached in another mode counts as none, so callers need just one null test to
    // choose between window and fallback.
    auto* screen = Runtime::RenderSystem::AttachedScreen();
    return screen && screen->Mode() == Runtime::ScreenMode::Window ? screen : nullptr;
}

ScreenResolution From(const Runtime::Resolution& _resolution)
{
    return {_resolution.width, _resolution.height, _resolution.refreshRate};
}

} // namespace

ScreenResolution RuntimeScreen::CurrentResolution() const
{
    const auto* window = Window();
    return window ? From(window->Display().current) : fallback.CurrentResolution();
}

std::vector<ScreenResolution> RuntimeScreen::SupportedResolutions() const
{
    const auto* window = Window();
    if (window == nullptr)
    {
        return fallback.SupportedResolutions();
    }
    std::vector<ScreenResolution> modes;
    for (const auto& mode : window->Display().supported)
    {
        modes.push_back(From(mode));
    }
    return modes;
}

void RuntimeScreen::VSync(bool _on)
{
    auto* window = Window();
    window ? window->VSync(_on) : fallback.VSync(_on);
}

void RuntimeScreen::TargetFrameRate(int _framesPerSecond)
{
    auto* window = Window();
    window ? window->TargetFrameRate(_framesPerSecond) : fallback.TargetFrameRate(_framesPerSecond);
}

void RuntimeScreen::SetResolution(int _width, int _height, bool _fullScreen, int _preferredRefreshRate)
{
    // With a window, _fullScreen goes unused and the window's present state is handed back to it;
    // the fallback receives the argument unchanged.
    if (auto* window = Window())
    {
        // Full screen is the player's choice (F11, Options), so a preset only sizes the window.
        window->Resolution(_width, _height, window->FullScreen(), _preferredRefreshRate);
        return;
    }
    fallback.SetResolution(_width, _height, _fullScreen, _preferredRefreshRate);
}

void RuntimeScreen::SleepTimeout(int _seconds)
{
    auto* window = Window();
    window ? window->SleepTimeout(_seconds) : fallback.SleepTimeout(_seconds);
}

void RuntimeScreen::Install()
{
    // The static instance outlives this call, so the pointer given to SystemPlatform stays valid
    // until the program exits.
    static RuntimeScreen screen;
    static bool installed = false;
    // A repeated call changes nothing: the device facts stay those gathered by the first one.
    if (installed)
    {
        return;
    }
    installed = true;
    Core::CoreSystem::SystemPlatform::Screen(&screen);

    Core::CoreSystem::DeviceFacts device;
    device.platformName = SDL_GetPlatform();
    device.deviceType = Core::CoreSystem::DeviceClassification::DeviceTypeOf(device.platformName);
    device.touchSupported = SDL_GetNumTouchDevices() > 0;
#ifdef NDEBUG
    device.isDebugBuild = false;
#else
    device.isDebugBuild = true;
#endif
    // Unlike Window(), this accepts a screen in whatever mode. With none attached the graphics
    // device name keeps its default, so a screen has to be attached before Install for the name to
    // be filled in.
    if (const auto* window = Runtime::RenderSystem::AttachedScreen())
    {
        device.graphicsDeviceName = window->Display().graphicsDeviceName;
    }
    Core::CoreSystem::SystemPlatform::Device(std::move(device));
}

} // namespace Quorvel::Game::Tessik::Platform
