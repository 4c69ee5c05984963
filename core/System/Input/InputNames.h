/*
 * Gathers the axis and button names in one place, so that callers such as InputManager's axis
 * check share one spelling.
 */
#pragma once

namespace Quorvel::Core::CoreSystem
{

// The names of the engine's input axes and buttons.
class InputNames
{
public:
    static constexpr const char* Horizontal = "Horizontal";
    static constexpr const char* Vertical = "Vertical";
    static constexpr const char* Fire1 = "Fire1";
    static constexpr const char* Fire2 = "Fire2";
    static constexpr const char* Fire3 = "Fire3";
    static constexpr const char* Jump = "Jump";
    static constexpr const char* MouseX = "Mouse X";
    static constexpr const char* MouseY = "Mouse Y";
    static constexpr const char* MouseScrollWheel = "Mouse ScrollWheel";
    static constexpr const char* Submit = "Submit";
    static constexpr const char* Cancel = "Cancel";
    // Spelled the same as GlobalSceneManager's default inputEscapeName, which holds its own copy;
    // changing one leaves the other as it was.
    static constexpr const char* Escape = "Escape";
    static constexpr const char* Start = "Start";
};

} // namespace Quorvel::Core::CoreSystem
