#pragma once

#include <cstdint>

namespace Runtime
{

// Keys in the engine's key order: keyboard keys, then mouse buttons, then gamepad buttons (buttons of
// any connected gamepad). Code that looks for "the first held key" walks them in this order.
enum class KeyCode : std::uint16_t
{
    None = 0,
    // Keyboard
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete,
    KeypadEnter,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,
    // Mouse buttons 0 (left), 1 (right), 2 (middle), 3, 4
    Mouse0,
    Mouse1,
    Mouse2,
    Mouse3,
    Mouse4,
    // Gamepad buttons, in the usual layout: 0 south (A), 1 east (B), 2 west (X), 3 north (Y),
    // 4 left shoulder, 5 right shoulder, 6 back, 7 start, 8 left stick, 9 right stick, 10 guide,
    // 11-14 d-pad up, down, left, right
    JoystickButton0,
    JoystickButton1,
    JoystickButton2,
    JoystickButton3,
    JoystickButton4,
    JoystickButton5,
    JoystickButton6,
    JoystickButton7,
    JoystickButton8,
    JoystickButton9,
    JoystickButton10,
    JoystickButton11,
    JoystickButton12,
    JoystickButton13,
    JoystickButton14,
    JoystickButton15,
    Count
};

constexpr int keyCodeCount = static_cast<int>(KeyCode::Count);
constexpr int mouseButtonCount = 5;
constexpr int gamepadButtonCount = 16;

constexpr bool IsKeyboardKey(KeyCode key)
{
    return key > KeyCode::None && key < KeyCode::Mouse0;
}
constexpr bool IsMouseButton(KeyCode key)
{
    return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse4;
}
constexpr bool IsGamepadButton(KeyCode key)
{
    return key >= KeyCode::JoystickButton0 && key <= KeyCode::JoystickButton15;
}
constexpr KeyCode MouseButtonKey(int button)
{
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}
constexpr KeyCode GamepadButtonKey(int button)
{
    return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + button);
}

} // namespace Runtime
