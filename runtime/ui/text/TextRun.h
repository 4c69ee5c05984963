#pragma once

#include "runtime/render/ColorOps.h"
#include "runtime/ui/text/FontLibrary.h"

#include <string>

namespace Runtime
{

// A stretch of text drawn in one style.
struct TextRun
{
    std::string text;
    FontStyle style = FontStyle::Normal;
    Color color = Color::White();
    float sizeScale = 1.0f; // relative to the label's font size

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

} // namespace Runtime
