#pragma once

#include "runtime/ui/text/TextRun.h"

#include <string_view>
#include <vector>

namespace Runtime
{

// Markup of rich labels: <b>, <i>, <color=#RRGGBB> or <color=#RRGGBBAA> or a colour name,
// <size=N> (in font pixels, against the label's size) and <size=N%>, each closed by </b>, </i>,
// </color> or </size>. Anything that is not one of these tags is text, so a stray '<' shows as typed.
class RichText
{
public:
    static constexpr float ReferenceSize = 100.0f; // <size=N> is relative to this many pixels

    // Appends the runs of _markup to _runs; runs with no text are left out.
    static void Parse(std::string_view _markup, float _fontSize, std::vector<TextRun>& _runs);
};

} // namespace Runtime
