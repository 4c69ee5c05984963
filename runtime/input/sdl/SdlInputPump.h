#pragma once

#include "runtime/input/InputSource.h"
#include "runtime/input/KeyCode.h"
#include "runtime/space/ScreenSize.h"
#include "runtime/space/Vector2.h"

#include <SDL_events.h>
#include <cstdint>
#include <map>

namespace Runtime
{

// Feeds SDL's events into the input state once per frame: keys, mouse buttons, motion and wheel,
// touches, game controllers as they come and go, typed text (while the input state asks for it) and
// the system clipboard. SDL's y runs down; the input state's runs up,
// so positions are flipped against the height of the event's window (or the given screen size for
// events of no window).
class SdlInputPump : public InputSource
{
public:
    // Starts SDL's event and game-controller subsystems.
    explicit SdlInputPump(ScreenSize _screen);
    ~SdlInputPump() override;
    SdlInputPump(const SdlInputPump&) = delete;
    SdlInputPump& operator=(const SdlInputPump&) = delete;

    void Pump(InputState& _input) override;
    bool QuitRequested() const override { return quitRequested; }

    // SDL's key for an engine key, KeyCode::None for keys the engine does not know.
    static KeyCode KeyFor(SDL_Scancode _scancode);

private:
    void Handle(const SDL_Event& _event, InputState& _input);
    ScreenSize WindowSize(Uint32 _windowId) const;
    Vector2 ScreenPoint(Uint32 _windowId, float _x, float _y) const;
    void OpenController(int _deviceIndex, InputState& _input);
    void CloseController(SDL_JoystickID _instance, InputState& _input);

    ScreenSize screen;
    std::map<SDL_JoystickID, int> controllerSlots; // SDL instance id -> input state slot
    std::map<SDL_FingerID, int> fingerIds;         // SDL finger -> small id for the input state
    int nextFingerId = 0;
    bool controllersStarted = false;
    bool quitRequested = false;
    bool textInputOn = false;
};

} // namespace Runtime
