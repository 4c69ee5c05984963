#pragma once

#include "runtime/render/ColorOps.h"

namespace Runtime
{

// The tints a control lays over its graphic in each of its states.
struct ColorBlock
{
    Color normalColor = Color::White();
    Color highlightedColor = ColorFromBytes(245, 245, 245);
    Color pressedColor = ColorFromBytes(200, 200, 200);
    Color selectedColor = ColorFromBytes(245, 245, 245);
    Color disabledColor = ColorFromBytes(200, 200, 200, 128);
};

} // namespace Runtime
