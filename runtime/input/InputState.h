#pragma once

#include "runtime/input/Clipboard.h"
#include "runtime/input/Gamepad.h"
#include "runtime/input/InputAxis.h"
#include "runtime/input/KeyCode.h"
#include "runtime/input/Touch.h"
#include "runtime/space/Vector2.h"
#include "runtime/space/Vector3.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime
{

// What the player does, as of this frame. Two halves:
// - the device side (Press/Release/Move..., called by the SDL event pump or by tests) changes the live
//   state at any time between frames;
// - the frame side (GetKey, GetMouseButtonDown, GetAxis, touches...) reads a snapshot that BeginFrame
//   takes at the start of each frame. "Down" and "Up" are true for the one frame after the press or
//   release, even when both happened between the same two frames.
// Screen positions are pixels with the origin at the bottom left (the SDL pump flips its y).
// Reading allocates nothing.
// One editing stroke of a frame: a key press or one of the system's repeats, or (key None) text typed,
// which is TextTyped() from the previous text stroke's textEnd up to this one's.
struct KeyStroke
{
    KeyCode key = KeyCode::None;
    std::uint32_t textEnd = 0;
};

class InputState
{
public:
    static constexpr int maxTouches = 10;
    static constexpr int maxGamepads = 4;
    // The right stick's vertical axis (up positive), which the leaderboard scrolls with.
    static constexpr const char* VerticalRightStick = "Vertical_RightStick";
    static constexpr std::size_t maxKeyStrokes = 32;

    InputState();
    // Holds a pointer to its own clipboard, so it stays where it was made.
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    // ---- frame side ----
    bool GetKey(KeyCode key) const { return held.test(Index(key)); }
    bool GetKeyDown(KeyCode key) const { return down.test(Index(key)); }
    bool GetKeyUp(KeyCode key) const { return up.test(Index(key)); }
    bool AnyKey() const { return held.any(); }
    bool AnyKeyDown() const { return down.any(); }
    // The first held key in key order (keyboard, then mouse, then gamepad), if any.
    std::optional<KeyCode> FirstHeldKey() const;

    bool GetMouseButton(int button) const { return GetKey(MouseButtonKey(button)); }
    bool GetMouseButtonDown(int button) const { return GetKeyDown(MouseButtonKey(button)); }
    bool GetMouseButtonUp(int button) const { return GetKeyUp(MouseButtonKey(button)); }
    Vector3 MousePosition() const { return {mousePosition.x, mousePosition.y, 0.0f}; }
    Vector2 MouseDelta() const { return mouseDelta; }
    Vector2 MouseScrollDelta() const { return scrollDelta; }

    int TouchCount() const { return touchCount; }
    // Throws std::out_of_range past TouchCount().
    const Touch& GetTouch(int index) const;

    // Named axes and buttons. Throws std::invalid_argument("Input Axis <name> is not setup") for a
    // name that is not configured.
    float GetAxis(std::string_view name) const { return GetAxisRaw(name); }
    float GetAxisRaw(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    bool HasAxis(std::string_view name) const { return axes.find(name) != axes.end(); }
    // Adds or replaces an axis; the defaults cover Horizontal, Vertical, Fire1-3, Jump, Mouse X,
    // Mouse Y, Mouse ScrollWheel, Submit, Cancel, Escape, Start and Vertical_RightStick.
    void ConfigureAxis(InputAxis axis);

    int GamepadCount() const;
    // Names of connected gamepads, in slot order.
    std::vector<std::string> GetJoystickNames() const;
    const std::optional<Gamepad>& GamepadAt(int slot) const
    {
        return gamepads.at(static_cast<std::size_t>(slot));
    }

    // ---- text entry ----
    // What was typed since the last frame, as UTF-8 (from the system's text input, so keyboard
    // layouts and input methods apply).
    std::string_view TextTyped() const { return typedText; }
    // The editing strokes since the last frame, in order: each key press, each of the system's key
    // repeats (the held key state ignores repeats) and each piece of typed text. At most
    // maxKeyStrokes a frame; typed text past the last text stroke still is in TextTyped().
    std::span<const KeyStroke> KeyStrokes() const { return {strokes.data(), strokeCount}; }
    // A text field asks for text input while it has the focus; the SDL pump turns the system's on.
    bool TextInputWanted() const { return textInputWanted; }
    void TextInputWanted(bool _wanted) { textInputWanted = _wanted; }
    std::string ClipboardText() const { return clipboard->Text(); }
    void ClipboardText(std::string_view _text) { clipboard->Text(_text); }

    // ---- device side ----
    void TypeText(std::string_view utf8);
    // The system repeated a held key.
    void RepeatKey(KeyCode key);
    // The clipboard to use from now on; null goes back to the state's own in-memory one.
    void UseClipboard(Clipboard* _clipboard)
    {
        clipboard = _clipboard != nullptr ? _clipboard : &ownClipboard;
    }
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void MoveMouse(Vector2 screenPosition);
    void PressMouseButton(int button) { PressKey(MouseButtonKey(button)); }
    void ReleaseMouseButton(int button) { ReleaseKey(MouseButtonKey(button)); }
    void Scroll(Vector2 delta) { pendingScroll = pendingScroll + delta; }
    // A finger id already down is moved instead; an eleventh finger is ignored.
    void BeginTouch(int fingerId, Vector2 screenPosition);
    void MoveTouch(int fingerId, Vector2 screenPosition);
    void EndTouch(int fingerId, bool canceled = false);
    // Returns the slot, or -1 when all slots are taken.
    int ConnectGamepad(std::string name);
    void DisconnectGamepad(int slot);
    void SetGamepadAxis(int slot, int axis, float value);
    void SetGamepadButton(int slot, int button, bool pressed);

    // Takes this frame's snapshot; the frame loop calls it once per frame.
    void BeginFrame();

private:
    using KeySet = std::bitset<keyCodeCount>;
    struct Finger
    {
        int fingerId = 0;
        Vector2 position;
        Vector2 lastFramePosition;
        bool begun = false; // not yet reported as Began
        bool ended = false; // lifted; reported as Ended, then dropped
        bool canceled = false;
        bool reportedEnd = false;
    };

    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    const InputAxis& Axis(std::string_view name) const;
    bool AnyOf(const KeySet& keys, const InputAxis& axis) const;
    float StickValue(const InputAxis& axis) const;
    Finger* FindFinger(int fingerId);
    void SetGamepadKey(int button);
    void AddStroke(KeyStroke stroke);

    // live device state
    KeySet liveHeld;
    KeySet pressedSinceFrame;
    KeySet releasedSinceFrame;
    Vector2 liveMouse;
    Vector2 pendingScroll;
    std::array<Finger, maxTouches> fingers{};
    int fingerCount = 0;
    std::array<std::optional<Gamepad>, maxGamepads> gamepads;
    std::string pendingText;
    std::array<KeyStroke, maxKeyStrokes> pendingStrokes{};
    std::size_t pendingStrokeCount = 0;

    // this frame's snapshot
    KeySet held;
    KeySet down;
    KeySet up;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 scrollDelta;
    std::array<Touch, maxTouches> touches{};
    int touchCount = 0;
    std::string typedText;
    std::array<KeyStroke, maxKeyStrokes> strokes{};
    std::size_t strokeCount = 0;

    bool textInputWanted = false;
    MemoryClipboard ownClipboard;
    Clipboard* clipboard = &ownClipboard;

    std::map<std::string, InputAxis, std::less<>> axes;
};

} // namespace Runtime
