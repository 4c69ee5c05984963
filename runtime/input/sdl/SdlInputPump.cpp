/*
 * Turns SDL's event queue into calls on the engine's input state, translating keys, buttons, axes,
 * positions and device ids on the way. Each pump first brings the clipboard and text input mode in
 * line with the input state, then drains the queue through one handler. Controllers and fingers
 * are tracked in maps from SDL's ids to the engine's small numbers; an entry made when a device or
 * contact appears serves its later events and is erased when it goes.
 */
#include "runtime/input/sdl/SdlInputPump.h"

#include "runtime/input/InputState.h"
#include "runtime/log/Log.h"

#include <SDL.h>
#include <string>

namespace Runtime
{
namespace
{

struct KeyMapping
{
    SDL_Scancode scancode;
    KeyCode key;
};

// Holds just the keys that KeyFor cannot reach by offset within a run. The 0 key is here because
// SDL places it after 9, while the engine places Alpha0 before Alpha1.
constexpr KeyMapping Keys[] = {
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_0, KeyCode::Alpha0},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_INSERT, KeyCode::Insert},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
};

// The engine's gamepad buttons in its layout: south, east, west, north, shoulders, back, start,
// stick presses, guide, then the d-pad up, down, left, right.
int ButtonIndex(Uint8 _button)
{
    switch (_button)
    {
    case SDL_CONTROLLER_BUTTON_A:
        return 0;
    case SDL_CONTROLLER_BUTTON_B:
        return 1;
    case SDL_CONTROLLER_BUTTON_X:
        return 2;
    case SDL_CONTROLLER_BUTTON_Y:
        return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return 5;
    case SDL_CONTROLLER_BUTTON_BACK:
        return 6;
    case SDL_CONTROLLER_BUTTON_START:
        return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return 9;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return 10;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return 11;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return 12;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return 13;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return 14;
    // Buttons outside the layout give -1, which the caller drops.
    default:
        return -1;
    }
}

// SDL's sticks point down for positive y; the engine's point up.
float AxisValue(Uint8 _axis, Sint16 _raw)
{
    // The 16-bit range is lopsided, so each side has its own divisor: -32768 gives exactly -1 and
    // 32767 exactly 1.
    const float value = _raw < 0 ? _raw / 32768.0f : _raw / 32767.0f;
    return _axis == SDL_CONTROLLER_AXIS_LEFTY || _axis == SDL_CONTROLLER_AXIS_RIGHTY ? -value : value;
}

// The system clipboard; SDL reaches it only while its video subsystem runs, and gives "" otherwise.
class SdlClipboard : public Clipboard
{
public:
    std::string Text() const override
    {
        // SDL allocates this string and the caller owns it, so it is copied and then released with
        // SDL_free.
        char* text = SDL_GetClipboardText();
        std::string copy = text != nullptr ? text : "";
        SDL_free(text);
        return copy;
    }
    // A string_view need not end in a null character, which SDL requires, hence the temporary
    // string.
    void Text(std::string_view _text) override { SDL_SetClipboardText(std::string(_text).c_str()); }
};

// Has static storage, so the pointer given to an input state outlives the pump itself.
SdlClipboard systemClipboard;

} // namespace

// Letters, digits 1 to 9 and F1 to F12 run consecutively in both enums, so an offset from the
// first key of the run is enough: SDL_SCANCODE_C is 2 past A and gives KeyCode::C. Reordering
// those runs in KeyCode would break this. Scancodes name physical positions, so the result does
// not depend on the keyboard layout.
KeyCode SdlInputPump::KeyFor(SDL_Scancode _scancode)
{
    if (_scancode >= SDL_SCANCODE_A && _scancode <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (_scancode - SDL_SCANCODE_A));
    if (_scancode >= SDL_SCANCODE_1 && _scancode <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (_scancode - SDL_SCANCODE_1));
    if (_scancode >= SDL_SCANCODE_F1 && _scancode <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (_scancode - SDL_SCANCODE_F1));
    for (const KeyMapping& mapping : Keys)
        if (mapping.scancode == _scancode)
            return mapping.key;
    return KeyCode::None;
}

SdlInputPump::SdlInputPump(ScreenSize _screen) : screen(_screen)
{
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        Log::Warning(std::string("SDL events did not start; input is off: ") + SDL_GetError());
    // Remembered so that the destructor quits this subsystem only if it started; SDL counts the
    // starts of each subsystem.
    controllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // Desktop SDL starts with text input on; it follows the focused text field instead.
    SDL_StopTextInput();
    if (!controllersStarted)
        Log::Warning(std::string("Game controllers are off: ") + SDL_GetError());
}

SdlInputPump::~SdlInputPump()
{
    // Controllers are closed while their subsystem is still running, and before it is quit below.
    for (const auto& [instance, slot] : controllerSlots)
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(instance));
    if (controllersStarted)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

ScreenSize SdlInputPump::WindowSize(Uint32 _windowId) const
{
    // The given screen size stays in place for window id 0 and for a window that no longer exists.
    ScreenSize size = screen;
    if (SDL_Window* window = _windowId != 0 ? SDL_GetWindowFromID(_windowId) : nullptr)
        SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

Vector2 SdlInputPump::ScreenPoint(Uint32 _windowId, float _x, float _y) const
{
    // Pixel rows run from 0 to height - 1, so in a window 720 high the top row 0 becomes 719 and
    // row 719 becomes 0.
    return {_x, static_cast<float>(WindowSize(_windowId).height) - 1.0f - _y};
}

void SdlInputPump::Pump(InputState& _input)
{
    // Handed over on each pump, because the pump keeps no reference to the input state it feeds.
    _input.UseClipboard(&systemClipboard);
    // SDL is called only when the wish changes. textInputOn starts false, which matches the stop
    // in the constructor.
    if (_input.TextInputWanted() != textInputOn)
    {
        textInputOn = _input.TextInputWanted();
        textInputOn ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        Handle(event, _input);
}

void SdlInputPump::Handle(const SDL_Event& _event, InputState& _input)
{
    switch (_event.type)
    {
    case SDL_QUIT:
        // Stays set once raised; the frame loop reads it through QuitRequested after pumping.
        quitRequested = true;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Unknown keys are dropped here. SDL marks the key-downs produced by holding a key as
        // repeats, and these go to RepeatKey so that they do not count as new presses.
        if (const KeyCode key = KeyFor(_event.key.keysym.scancode); key == KeyCode::None)
            break;
        else if (_event.type == SDL_KEYUP)
            _input.ReleaseKey(key);
        else
            _event.key.repeat == 0 ? _input.PressKey(key) : _input.RepeatKey(key);
        break;
    case SDL_TEXTINPUT:
        _input.TypeText(_event.text.text);
        break;
    case SDL_MOUSEMOTION:
        if (_event.motion.which != SDL_TOUCH_MOUSEID) // touches arrive as touches too
            _input.MoveMouse(ScreenPoint(_event.motion.windowID, static_cast<float>(_event.motion.x),
                                         static_cast<float>(_event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
        // SDL also synthesises mouse buttons from touches; without this check a tap would arrive
        // both as a touch and as a click.
        if (_event.button.which == SDL_TOUCH_MOUSEID)
            break;
        // SDL counts left, middle, right from 1; the engine counts left, right, middle from 0.
        static constexpr int Buttons[] = {-1, 0, 2, 1, 3, 4};
        // The bound keeps the lookup inside the table, and both 0 and buttons past 5 end up as -1.
        // SDL's right button 3 becomes 1.
        const int button = _event.button.button < 6 ? Buttons[_event.button.button] : -1;
        if (button < 0)
            break;
        // The position goes in first, so the press or release happens where the event took place
        // even if no motion event came before it.
        _input.MoveMouse(ScreenPoint(_event.button.windowID, static_cast<float>(_event.button.x),
                                     static_cast<float>(_event.button.y)));
        _event.type == SDL_MOUSEBUTTONDOWN ? _input.PressMouseButton(button)
                                           : _input.ReleaseMouseButton(button);
        break;
    }
    case SDL_MOUSEWHEEL:
    {
        // With a flipped wheel SDL reports opposite values; multiplying by -1 restores the usual
        // direction.
        const float flip = _event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        _input.Scroll({_event.wheel.preciseX * flip, _event.wheel.preciseY * flip});
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    {
        // Finger positions are fractions of the window, measured from the top: y 0.25 in a window
        // 800 high becomes 600 from the bottom.
        const ScreenSize size = WindowSize(_event.tfinger.windowID);
        const Vector2 point{_event.tfinger.x * static_cast<float>(size.width),
                            (1.0f - _event.tfinger.y) * static_cast<float>(size.height)};
        // try_emplace leaves an existing entry alone, so a finger keeps its number from first
        // contact until it lifts. The counter moves on only when the number was used.
        auto [found, added] = fingerIds.try_emplace(_event.tfinger.fingerId, nextFingerId);
        if (added)
            ++nextFingerId;
        if (_event.type == SDL_FINGERDOWN)
            _input.BeginTouch(found->second, point);
        else if (_event.type == SDL_FINGERMOTION)
            _input.MoveTouch(found->second, point);
        else
        {
            _input.EndTouch(found->second);
            // Forgetting the finger means its next contact gets a fresh number, even if SDL reuses
            // its own id.
            fingerIds.erase(found);
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device this field is a device index, but for a removed one it is an
        // instance id, which is why the two methods take different parameters.
        OpenController(_event.cdevice.which, _input);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(_event.cdevice.which, _input);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Events from controllers that hold no slot are ignored.
        if (const auto slot = controllerSlots.find(_event.cbutton.which); slot != controllerSlots.end())
            if (const int button = ButtonIndex(_event.cbutton.button); button >= 0)
                _input.SetGamepadButton(slot->second, button, _event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        // Axis numbers pass through unchanged, so the input state receives SDL's axis order.
        if (const auto slot = controllerSlots.find(_event.caxis.which);
            slot != controllerSlots.end() && _event.caxis.axis < SDL_CONTROLLER_AXIS_MAX)
            _input.SetGamepadAxis(slot->second, _event.caxis.axis,
                                  AxisValue(_event.caxis.axis, _event.caxis.value));
        break;
    default:
        break;
    }
}

void SdlInputPump::OpenController(int _deviceIndex, InputState& _input)
{
    SDL_GameController* controller = SDL_GameControllerOpen(_deviceIndex);
    if (controller == nullptr)
        return;
    // Device indices shift as devices come and go; the instance id stays fixed while the device is
    // connected, so it is the map key.
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (controllerSlots.contains(instance))
        return;
    const char* name = SDL_GameControllerName(controller);
    const int slot = _input.ConnectGamepad(name != nullptr ? name : "Game Controller");
    // A negative slot means the input state did not take the gamepad; it is closed and never
    // enters the map.
    if (slot < 0)
    {
        SDL_GameControllerClose(controller);
        return;
    }
    controllerSlots[instance] = slot;
}

void SdlInputPump::CloseController(SDL_JoystickID _instance, InputState& _input)
{
    const auto found = controllerSlots.find(_instance);
    if (found == controllerSlots.end())
        return;
    // The slot is read from the map entry, so the erase comes last.
    _input.DisconnectGamepad(found->second);
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(_instance));
    controllerSlots.erase(found);
}

} // namespace Runtime
