#pragma once

#include "runtime/ui/text/TextRun.h"

namespace Runtime
{

enum class TextAlignment
{
    Left,
    Center,
    Right,
};

// What decides the look of a label's pixels; a change of any of these rasterises it again.
struct TextLayout
{
    int pixelSize = 24;
    bool rich = false;
    TextAlignment alignment = TextAlignment::Left;
    int wrapWidth = 0; // in pixels; 0 keeps each line whole

    friend bool operator==(const TextLayout&, const TextLayout&) = default;
};

} // namespace Runtime
