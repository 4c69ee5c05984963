#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/ListenerList.h"
#include "runtime/ui/Toggle.h"

namespace Quorvel::Game::Tessik::Scenes
{

// The stored choice of full screen (an int, 1 for full screen), which the game's window starts with.
inline constexpr const char* FullScreenKey = "FullScreen";

// The Options toggle for full screen: it switches the window to the desktop's resolution and back
// and stores the choice; it follows F11 while it exists. Without a window (headless, off-screen) it
// only stores the choice.
class FullScreenToggle : public Runtime::Component
{
public:
    FullScreenToggle() { ReceiveUpdates(true); }

    Runtime::Ref<Runtime::Toggle> toggle;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Runtime::ListenerList<bool>::Id listener = 0;
};

} // namespace Quorvel::Game::Tessik::Scenes
