#pragma once

#include "runtime/ui/Graphic.h"
#include "runtime/ui/TextAnchor.h"
#include "runtime/ui/text/TextImage.h"

#include <string>

namespace Runtime
{

// A line or paragraph of text in its rectangle, plain or rich (see RichText for the tags).
// The rasterised text is kept until the text, the size, the wrapping width or the font changes;
// its colour is a tint, so recolouring a label costs nothing.
class TextLabel : public Graphic
{
public:
    const std::string& Text() const { return text; }
    void Text(std::string _text) { text = std::move(_text); }
    // In canvas units; the pixel size is this times the canvas's scale factor.
    float FontSize() const { return fontSize; }
    void FontSize(float _size) { fontSize = _size; }
    TextAnchor Alignment() const { return alignment; }
    void Alignment(TextAnchor _alignment) { alignment = _alignment; }
    bool RichText() const { return richText; }
    void RichText(bool _rich) { richText = _rich; }
    // Wraps lines at the rectangle's width; otherwise lines run past it.
    bool Wrap() const { return wrap; }
    void Wrap(bool _wrap) { wrap = _wrap; }

    // The size of the rasterised text in pixels, as of the last draw.
    int RenderedWidth() const { return image.Width(); }
    int RenderedHeight() const { return image.Height(); }

    void DrawGraphic(Painter& _painter, const SDL_FRect& _rect, float _scale) override;

private:
    std::string text;
    float fontSize = 24.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = false;
    bool wrap = true;
    TextImage image;
};

} // namespace Runtime
