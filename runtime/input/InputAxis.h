#pragma once

#include "runtime/input/KeyCode.h"

#include <string>

namespace Runtime
{

// A named input: a button made of keys, or an axis from keys, the mouse or a gamepad stick. Key axes
// read +1 for the positive keys, -1 for the negative ones, 0 for both or none (then the gamepad axis,
// if one is named); stick values take the largest magnitude over connected gamepads; button queries
// (held/down/up) look at the positive keys.
struct InputAxis
{
    enum class Source
    {
        Keys,
        MouseX, // mouse movement this frame, in pixels times sensitivity
        MouseY,
        ScrollWheel, // wheel movement this frame
        GamepadAxis, // a stick or trigger of any connected gamepad; the largest magnitude wins
    };

    std::string name;
    Source source = Source::Keys;
    KeyCode positive = KeyCode::None;
    KeyCode negative = KeyCode::None;
    KeyCode altPositive = KeyCode::None;
    KeyCode altNegative = KeyCode::None;
    // A gamepad axis (0 left x, 1 left y with up positive, 2 right x, 3 right y, 4-5 triggers) that
    // Source::GamepadAxis reads, and that a key axis reads when none of its keys is held; -1 for none.
    int gamepadAxis = -1;
    float sensitivity = 1.0f;
    float deadZone = 0.19f; // stick values below this read 0
    bool invert = false;
};

} // namespace Runtime
