#pragma once

#include "runtime/render/Sprite.h"
#include "runtime/ui/text/FontLibrary.h"
#include "runtime/ui/text/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>

namespace Runtime
{

// A label's rasterised text, kept until its text, its layout or the font changes.
// The glyphs are white (colour tags aside), so a label's colour is a tint, not a new image.
class TextImage
{
public:
    static constexpr int MaxPixelSize = 512; // font sizes are clamped to this
    static constexpr int MaxImageSide = 4096;

    TextImage() = default;
    // A copy starts empty and rasterises on its first update: the pixels are a cache, not state.
    TextImage(const TextImage&) {}
    TextImage& operator=(const TextImage&) = delete;

    // Rasterises again only when something changed; true when it did.
    bool Update(FontLibrary& _fonts, std::string_view _text, const TextLayout& _layout);

    // Null for empty text or when no font is available.
    const Sprite* Image() const { return image.get(); }
    int Width() const { return image ? image->Width() : 0; }
    int Height() const { return image ? image->Height() : 0; }

private:
    void Rasterise(FontLibrary& _fonts);

    std::string text;
    TextLayout layout;
    std::uint64_t fontRevision = 0;
    std::unique_ptr<Sprite> image;
};

} // namespace Runtime
