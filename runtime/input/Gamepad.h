#pragma once

#include "runtime/input/KeyCode.h"

#include <array>
#include <string>

namespace Runtime
{

// One connected game controller: its name, its axes (-1..1; 0 left x, 1 left y with up positive,
// 2 right x, 3 right y, 4 left trigger, 5 right trigger, triggers 0..1) and its buttons.
struct Gamepad
{
    static constexpr int axisCount = 6;

    std::string name;
    std::array<float, axisCount> axes{};
    std::array<bool, gamepadButtonCount> buttons{};
};

} // namespace Runtime
