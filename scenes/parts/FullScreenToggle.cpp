/*
 * Keeps three things in step: the Options toggle, the window's mode and the stored preference. A
 * click goes from the toggle to the window and the store, while a change made at the window is
 * picked up in Update and goes the other way.
 */
#include "scenes/parts/FullScreenToggle.h"

#include "game/Engine/Preferences/PlayerPrefs.h"
#include "runtime/render/RenderSystem.h"
#include "runtime/render/Screen.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

// Null when no screen is attached or the attached one is not a real window, so callers test one
// pointer for both cases.
Runtime::Screen* Window()
{
    Runtime::Screen* screen = Runtime::RenderSystem::AttachedScreen();
    return screen != nullptr && screen->Mode() == Runtime::ScreenMode::Window ? screen : nullptr;
}

void Store(bool _fullScreen)
{
    Engine::PlayerPrefs::Store().SetInt(FullScreenKey, _fullScreen ? 1 : 0);
    Engine::PlayerPrefs::Store().Save();
}

} // namespace

void FullScreenToggle::Awake()
{
    Runtime::Toggle* control = toggle.Get();
    if (control == nullptr)
        return;
    const Runtime::Screen* window = Window();
    // The window's real state wins over the stored one. Setting it without notice keeps this first
    // value from being treated as a choice.
    control->SetIsOnWithoutNotify(window != nullptr
                                      ? window->FullScreen()
                                      : Engine::PlayerPrefs::Store().GetInt(FullScreenKey, 0) != 0);
    listener = control->onValueChanged.AddListener(
        [](bool _on)
        {
            if (Runtime::Screen* screen = Window())
                screen->FullScreen(_on);
            Store(_on);
        });
}

void FullScreenToggle::Update()
{
    // F11 switches the window by itself; the toggle shows it and the choice is kept.
    Runtime::Toggle* control = toggle.Get();
    const Runtime::Screen* window = Window();
    // After a click the listener has already switched the window, so the two agree here and
    // nothing is stored twice.
    if (control != nullptr && window != nullptr && window->FullScreen() != control->IsOn())
    {
        control->SetIsOnWithoutNotify(window->FullScreen());
        Store(window->FullScreen());
    }
}

void FullScreenToggle::OnDestroy()
{
    // The toggle may be gone before this component, so it is looked up again.
    if (Runtime::Toggle* control = toggle.Get())
        control->onValueChanged.RemoveListener(listener);
}

} // namespace Quorvel::Game::Tessik::Scenes
