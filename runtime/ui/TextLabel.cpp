/*
 * Draws a label by rasterising its text into an image and placing that image in the rectangle as a
 * tinted sprite. The anchor is used twice: its column aligns the lines within the image, and
 * column and row together place the image.
 */
#include "runtime/ui/TextLabel.h"

#include "runtime/render/Painter.h"

#include <cmath>

namespace Runtime
{
namespace
{

TextAlignment Horizontal(TextAnchor _anchor)
{
    // This relies on TextAnchor listing three columns per row: MiddleRight is 5, so 5 % 3 = 2 is
    // right and 5 / 3 = 1 is the middle row.
    switch (static_cast<int>(_anchor) % 3)
    {
    case 0:
        return TextAlignment::Left;
    case 1:
        return TextAlignment::Center;
    default:
        return TextAlignment::Right;
    }
}

// How much of the free space lies before the text: 0, 0.5 or 1, left to right and top to bottom.
float HorizontalShare(TextAnchor _anchor)
{
    return static_cast<float>(static_cast<int>(_anchor) % 3) / 2.0f;
}
float VerticalShare(TextAnchor _anchor)
{
    return static_cast<float>(static_cast<int>(_anchor) / 3) / 2.0f;
}

} // namespace

void TextLabel::DrawGraphic(Painter& _painter, const SDL_FRect& _rect, float _scale)
{
    // A font size of 24 at scale 1.5 becomes 36 pixels. A wrap width of 0 stands for no wrapping,
    // so a very narrow rectangle is raised to 1.
    const TextLayout layout{.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * _scale))),
                            .rich = richText,
                            .alignment = Horizontal(alignment),
                            .wrapWidth = wrap ? std::max(1, static_cast<int>(_rect.w)) : 0};
    image.Update(FontLibrary::Shared(), text, layout);
    const Sprite* pixels = image.Image();
    if (pixels == nullptr)
        return;
    const float width = static_cast<float>(pixels->Width()), height = static_cast<float>(pixels->Height());
    // Whole pixels keep the glyphs sharp.
    const SDL_FRect target{std::round(_rect.x + (_rect.w - width) * HorizontalShare(alignment)),
                           std::round(_rect.y + (_rect.h - height) * VerticalShare(alignment)), width,
                           height};
    _painter.DrawSprite(*pixels, target, DrawnColor());
}

} // namespace Runtime
