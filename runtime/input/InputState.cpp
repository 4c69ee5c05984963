/*
 * Collects device events into live and pending state and turns them into a per-frame snapshot that
 * the queries read. Presses, releases, strokes, text and scrolling pile up until BeginFrame moves
 * them into the snapshot and empties the pending side, so an event that arrives after BeginFrame
 * shows in the next frame. Gamepad buttons pass through the same key sets as the keyboard and the
 * mouse, while stick values are read live from the pads. Named axes and buttons are looked up in a
 * map that the constructor fills with defaults.
 */
#include "runtime/input/InputState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Runtime
{

namespace
{

InputAxis KeyAxis(const char* name, KeyCode positive, KeyCode negative, KeyCode altPositive,
                  KeyCode altNegative)
{
    InputAxis axis;
    axis.name = name;
    axis.positive = positive;
    axis.negative = negative;
    axis.altPositive = altPositive;
    axis.altNegative = altNegative;
    return axis;
}

InputAxis Button(const char* name, KeyCode key, KeyCode alternative = KeyCode::None)
{
    return KeyAxis(name, key, KeyCode::None, alternative, KeyCode::None);
}

// An axis driven by movement, with no keys: GetAxisRaw scales the frame's movement by the
// sensitivity, so 30 pixels at 0.1 read as 3.
InputAxis Moved(const char* name, InputAxis::Source source, float sensitivity)
{
    InputAxis axis;
    axis.name = name;
    axis.source = source;
    axis.sensitivity = sensitivity;
    return axis;
}

} // namespace

InputState::InputState()
{
    InputAxis horizontal =
        KeyAxis("Horizontal", KeyCode::RightArrow, KeyCode::LeftArrow, KeyCode::D, KeyCode::A);
    horizontal.gamepadAxis = 0;
    InputAxis vertical = KeyAxis("Vertical", KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::W, KeyCode::S);
    vertical.gamepadAxis = 1;
    // Taken by value because the elements of an initializer list are const; the copy can then be
    // moved into the map.
    for (InputAxis axis : {
             horizontal,
             vertical,
             Button("Fire1", KeyCode::LeftControl, KeyCode::Mouse0),
             Button("Fire2", KeyCode::LeftAlt, KeyCode::Mouse1),
             Button("Fire3", KeyCode::LeftShift, KeyCode::Mouse2),
             Button("Jump", KeyCode::Space, KeyCode::JoystickButton3),
             Moved("Mouse X", InputAxis::Source::MouseX, 0.1f),
             Moved("Mouse Y", InputAxis::Source::MouseY, 0.1f),
             Moved("Mouse ScrollWheel", InputAxis::Source::ScrollWheel, 0.1f),
             Button("Submit", KeyCode::Return, KeyCode::JoystickButton0),
             Button("Cancel", KeyCode::Escape, KeyCode::JoystickButton1),
             Button("Escape", KeyCode::Escape, KeyCode::JoystickButton6),
             Button("Start", KeyCode::JoystickButton7),
             InputAxis{
                 .name = VerticalRightStick, .source = InputAxis::Source::GamepadAxis, .gamepadAxis = 3},
         })
        ConfigureAxis(std::move(axis));
}

// ---- frame side ----

std::optional<KeyCode> InputState::FirstHeldKey() const
{
    // Looks at the frame's snapshot, not the live keys, and starts at 1, so the key with value 0
    // is not reported.
    for (int i = 1; i < keyCodeCount; ++i)
        if (held.test(static_cast<std::size_t>(i)))
            return static_cast<KeyCode>(i);
    return std::nullopt;
}

const Touch& InputState::GetTouch(int index) const
{
    if (index < 0 || index >= touchCount)
        throw std::out_of_range("Touch index out of range");
    return touches[static_cast<std::size_t>(index)];
}

const InputAxis& InputState::Axis(std::string_view name) const
{
    // The map's transparent comparison finds a string_view without building a std::string.
    auto found = axes.find(name);
    if (found == axes.end())
        throw std::invalid_argument("Input Axis " + std::string(name) + " is not setup");
    return found->second;
}

bool InputState::AnyOf(const KeySet& keys, const InputAxis& axis) const
{
    // The negative keys do not count: GetButton("Horizontal") is true for the right arrow or D,
    // but not for the left arrow or A.
    return (axis.positive != KeyCode::None && keys.test(Index(axis.positive))) ||
           (axis.altPositive != KeyCode::None && keys.test(Index(axis.altPositive)));
}

float InputState::GetAxisRaw(std::string_view name) const
{
    const InputAxis& axis = Axis(name);
    float value = 0.0f;
    switch (axis.source)
    {
    case InputAxis::Source::Keys:
    {
        auto isHeld = [&](KeyCode key) { return key != KeyCode::None && held.test(Index(key)); };
        // Either key of a side counts once, so holding the right arrow and D still gives 1.
        // Holding keys of both sides gives 0.
        if (isHeld(axis.positive) || isHeld(axis.altPositive))
            value += 1.0f;
        if (isHeld(axis.negative) || isHeld(axis.altNegative))
            value -= 1.0f;
        break;
    }
    case InputAxis::Source::MouseX:
        value = mouseDelta.x * axis.sensitivity;
        break;
    case InputAxis::Source::MouseY:
        value = mouseDelta.y * axis.sensitivity;
        break;
    case InputAxis::Source::ScrollWheel:
        value = scrollDelta.y * axis.sensitivity;
        break;
    case InputAxis::Source::GamepadAxis:
        break;
    }
    // Reached by every source: a gamepad axis starts at 0 and lands here, and so do keys that
    // cancel out or are not held. Sensitivity does not scale the stick value, but the inversion
    // below applies to it.
    if (value == 0.0f && axis.gamepadAxis >= 0)
        value = StickValue(axis);
    return axis.invert ? -value : value;
}

float InputState::StickValue(const InputAxis& axis) const
{
    float value = 0.0f;
    for (const auto& pad : gamepads)
    {
        if (!pad)
            continue;
        // The index needs no check here: the caller rules out negative values and ConfigureAxis
        // rejects those past the last axis.
        float v = pad->axes[static_cast<std::size_t>(axis.gamepadAxis)];
        // Values past the dead zone are returned unscaled. With pads at 0.5, -0.8 and 0.1 the
        // result is -0.8; on a tie the lower slot wins.
        if (std::fabs(v) >= axis.deadZone && std::fabs(v) > std::fabs(value))
            value = v;
    }
    return value;
}

bool InputState::GetButton(std::string_view name) const
{
    return AnyOf(held, Axis(name));
}
bool InputState::GetButtonDown(std::string_view name) const
{
    return AnyOf(down, Axis(name));
}
bool InputState::GetButtonUp(std::string_view name) const
{
    return AnyOf(up, Axis(name));
}

void InputState::ConfigureAxis(InputAxis axis)
{
    bool needsStick = axis.source == InputAxis::Source::GamepadAxis;
    // A negative gamepad axis means none, which is an error only for an axis that has no other
    // source. The upper bound holds for every source, since key axes fall back to the stick too.
    if ((needsStick && axis.gamepadAxis < 0) || axis.gamepadAxis >= Gamepad::axisCount)
        throw std::invalid_argument("Input Axis " + axis.name + " names a gamepad axis that does not exist");
    // Copied, so that both the map's key and the stored axis have the name after the moves.
    std::string name = axis.name;
    axes.insert_or_assign(std::move(name), std::move(axis));
}

int InputState::GamepadCount() const
{
    return static_cast<int>(
        std::count_if(gamepads.begin(), gamepads.end(), [](const auto& p) { return p.has_value(); }));
}

std::vector<std::string> InputState::GetJoystickNames() const
{
    std::vector<std::string> names;
    for (const auto& pad : gamepads)
        if (pad)
            names.push_back(pad->name);
    return names;
}

// ---- device side ----

void InputState::PressKey(KeyCode key)
{
    // A key that is already down is ignored, so a repeated press event causes neither a second
    // "down" nor an extra stroke; repeats come in through RepeatKey.
    if (key == KeyCode::None || key >= KeyCode::Count || liveHeld.test(Index(key)))
        return;
    liveHeld.set(Index(key));
    // Recorded apart from the live state, so a key pressed and released between two frames still
    // reads as down and up in the next one, although GetKey is false there.
    pressedSinceFrame.set(Index(key));
    AddStroke({key});
}

void InputState::RepeatKey(KeyCode key)
{
    if (key != KeyCode::None && key < KeyCode::Count && liveHeld.test(Index(key)))
        AddStroke({key});
}

void InputState::AddStroke(KeyStroke stroke)
{
    // Strokes past the limit are dropped, and the earliest ones are kept.
    if (pendingStrokeCount < maxKeyStrokes)
        pendingStrokes[pendingStrokeCount++] = stroke;
}

void InputState::TypeText(std::string_view utf8)
{
    if (utf8.empty())
        return;
    // Appended even when the stroke list is full. Typing "ab", pressing a key and typing "c" gives
    // text strokes ending at 2 and 3 with the key between them, so a reader takes bytes 0 to 2,
    // the key, then byte 2 to 3. The offsets count bytes, not characters.
    pendingText.append(utf8);
    AddStroke({KeyCode::None, static_cast<std::uint32_t>(pendingText.size())});
}

void InputState::ReleaseKey(KeyCode key)
{
    if (key == KeyCode::None || key >= KeyCode::Count || !liveHeld.test(Index(key)))
        return;
    liveHeld.reset(Index(key));
    releasedSinceFrame.set(Index(key));
}

void InputState::MoveMouse(Vector2 screenPosition)
{
    liveMouse = screenPosition;
}

// Skips lifted fingers that still wait to be reported, so an id reused right after a lift gets an
// entry of its own and the old touch still ends properly.
InputState::Finger* InputState::FindFinger(int fingerId)
{
    for (int i = 0; i < fingerCount; ++i)
        if (fingers[static_cast<std::size_t>(i)].fingerId == fingerId &&
            !fingers[static_cast<std::size_t>(i)].ended)
            return &fingers[static_cast<std::size_t>(i)];
    return nullptr;
}

void InputState::BeginTouch(int fingerId, Vector2 screenPosition)
{
    if (Finger* finger = FindFinger(fingerId))
    {
        finger->position = screenPosition;
        return;
    }
    // Lifted fingers hold their place until BeginFrame drops them, so they count towards the limit
    // as well.
    if (fingerCount == maxTouches)
        return;
    fingers[static_cast<std::size_t>(fingerCount++)] = {fingerId, screenPosition, screenPosition, true,
                                                        false,    false,          false};
}

void InputState::MoveTouch(int fingerId, Vector2 screenPosition)
{
    if (Finger* finger = FindFinger(fingerId))
        finger->position = screenPosition;
}

void InputState::EndTouch(int fingerId, bool canceled)
{
    if (Finger* finger = FindFinger(fingerId))
    {
        // Only marked: the entry has to stay until BeginFrame has reported the end.
        finger->ended = true;
        finger->canceled = canceled;
    }
}

int InputState::ConnectGamepad(std::string name)
{
    for (std::size_t slot = 0; slot < gamepads.size(); ++slot)
        if (!gamepads[slot])
        {
            gamepads[slot] = Gamepad{std::move(name), {}, {}};
            return static_cast<int>(slot);
        }
    return -1;
}

void InputState::DisconnectGamepad(int slot)
{
    // Throws std::out_of_range for a bad slot; a negative one becomes a huge index and throws as
    // well.
    auto& pad = gamepads.at(static_cast<std::size_t>(slot));
    if (!pad)
        return;
    // The slot is emptied before the keys are updated, so SetGamepadKey no longer counts this pad.
    // Its held buttons are released, except those another pad still holds.
    Gamepad removed = std::move(*pad);
    pad.reset();
    for (int button = 0; button < gamepadButtonCount; ++button)
        if (removed.buttons[static_cast<std::size_t>(button)])
            SetGamepadKey(button);
}

void InputState::SetGamepadAxis(int slot, int axis, float value)
{
    auto& pad = gamepads.at(static_cast<std::size_t>(slot));
    if (pad && axis >= 0 && axis < Gamepad::axisCount)
        pad->axes[static_cast<std::size_t>(axis)] = std::clamp(value, -1.0f, 1.0f);
}

void InputState::SetGamepadButton(int slot, int button, bool pressed)
{
    auto& pad = gamepads.at(static_cast<std::size_t>(slot));
    if (!pad || button < 0 || button >= gamepadButtonCount)
        return;
    // Stored first, because SetGamepadKey works out the key from the buttons of all pads. If two
    // pads hold a button and one lets go, the key stays down.
    pad->buttons[static_cast<std::size_t>(button)] = pressed;
    SetGamepadKey(button);
}

void InputState::SetGamepadKey(int button)
{
    // The key is held while any connected pad holds the button.
    bool anyHeld =
        std::any_of(gamepads.begin(), gamepads.end(),
                    [button](const auto& p) { return p && p->buttons[static_cast<std::size_t>(button)]; });
    if (anyHeld)
        PressKey(GamepadButtonKey(button));
    else
        ReleaseKey(GamepadButtonKey(button));
}

// ---- snapshot ----

void InputState::BeginFrame()
{
    // The edge sets are copied and then cleared, so each press or release shows in exactly one
    // frame; the held keys carry over.
    down = pressedSinceFrame;
    up = releasedSinceFrame;
    held = liveHeld;
    pressedSinceFrame.reset();
    releasedSinceFrame.reset();

    // The difference has to be taken before the old position is overwritten. It spans the whole
    // frame, so a move out and back again reads as 0.
    mouseDelta = liveMouse - mousePosition;
    mousePosition = liveMouse;
    scrollDelta = pendingScroll;
    pendingScroll = {};
    // Swapped, so both strings keep their capacity and a steady frame allocates nothing.
    typedText.swap(pendingText);
    // Text strokes of the next frame count from 0 again. Views from TextTyped() are good only
    // until this method runs.
    pendingText.clear();
    strokes = pendingStrokes;
    strokeCount = pendingStrokeCount;
    pendingStrokeCount = 0;

    // Drop fingers whose end was reported last frame, then report the rest.
    int kept = 0;
    // Packs the remaining fingers to the front in their order; the write index does not pass the
    // read index, so no unread entry is overwritten.
    for (int i = 0; i < fingerCount; ++i)
        if (!fingers[static_cast<std::size_t>(i)].reportedEnd)
            fingers[static_cast<std::size_t>(kept++)] = fingers[static_cast<std::size_t>(i)];
    fingerCount = kept;
    touchCount = fingerCount;
    for (int i = 0; i < fingerCount; ++i)
    {
        Finger& finger = fingers[static_cast<std::size_t>(i)];
        Touch& touch = touches[static_cast<std::size_t>(i)];
        touch.fingerId = finger.fingerId;
        touch.position = finger.position;
        touch.deltaPosition = finger.position - finger.lastFramePosition;
        // Tested before the end, so a tap that starts and ends between two frames is still seen
        // whole: Began in this frame, Ended in the next, and dropped in the one after.
        if (finger.begun)
        {
            touch.phase = TouchPhase::Began;
            finger.begun = false;
        }
        else if (finger.ended)
        {
            touch.phase = finger.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            finger.reportedEnd = true;
        }
        else
        {
            touch.phase = touch.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        finger.lastFramePosition = finger.position;
    }
}

} // namespace Runtime
