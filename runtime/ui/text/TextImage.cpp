/*
 * Lays out a label's text and draws it into one RGBA sprite, which is kept until the inputs
 * change. Update compares the inputs with the cached ones and calls Rasterise on a difference.
 * Rasterise works in two passes: the first splits the runs into measured pieces and assigns them
 * to lines, the second blits the pieces once the final width, line heights and baselines are
 * known. The fonts belong to the FontLibrary; the surfaces made here are freed here.
 */
#include "runtime/ui/text/TextImage.h"

#include "runtime/ui/text/RichText.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Runtime
{
namespace
{

struct Piece
{
    TTF_Font* font;
    std::string text;
    SDL_Color color;
    int x;
    // An index and not a pointer, because the vector of lines still grows while pieces are
    // collected.
    std::size_t line;
};

struct Line
{
    int width = 0;
    int height = 0;
    int ascent = 0;
    int top = 0;
};

// Words keep their trailing spaces, so wrapping happens between words and widths add up.
std::vector<std::string_view> Words(std::string_view _text, bool _split)
{
    std::vector<std::string_view> words;
    if (!_split)
    {
        words.push_back(_text);
        return words;
    }
    std::size_t start = 0;
    while (start < _text.size())
    {
        std::size_t end = _text.find(' ', start);
        // Skips from the first space to the next other character, so "ab  cd" gives "ab  " and
        // "cd", and no character is lost between words.
        end = end == std::string_view::npos ? _text.size() : _text.find_first_not_of(' ', end);
        end = end == std::string_view::npos ? _text.size() : end;
        words.push_back(_text.substr(start, end - start));
        start = end;
    }
    return words;
}

} // namespace

bool TextImage::Update(FontLibrary& _fonts, std::string_view _text, const TextLayout& _layout)
{
    // The cached revision starts at 0 and the library's at 1, so a new or copied TextImage does
    // not match on its first update, even with empty text.
    if (fontRevision == _fonts.Revision() && layout == _layout && text == _text)
        return false;
    text.assign(_text);
    layout = _layout;
    fontRevision = _fonts.Revision();
    Rasterise(_fonts);
    return true;
}

void TextImage::Rasterise(FontLibrary& _fonts)
{
    // Dropped first, so the early returns below leave no image instead of a stale one.
    image.reset();
    TTF_Font* baseFont = _fonts.Font(std::clamp(layout.pixelSize, 1, MaxPixelSize), FontStyle::Normal);
    if (baseFont == nullptr || text.empty())
        return;
    std::vector<TextRun> runs;
    if (layout.rich)
        RichText::Parse(text, static_cast<float>(layout.pixelSize), runs);
    else
        runs.push_back(TextRun{text});

    std::vector<Line> lines(1);
    std::vector<Piece> pieces;
    const auto fitFont = [&](Line& _line, TTF_Font* _font)
    {
        _line.height = std::max(_line.height, TTF_FontLineSkip(_font));
        _line.ascent = std::max(_line.ascent, TTF_FontAscent(_font));
    };
    // Every line starts with the base font's height, so an empty line between two newlines still
    // takes up space.
    fitFont(lines.back(), baseFont);
    for (const TextRun& run : runs)
    {
        // Rounded, since the scale is a float quotient: 20 times 1.4 must come out as 28, not be
        // truncated to 27.
        const int size =
            std::clamp(static_cast<int>(std::lround(layout.pixelSize * run.sizeScale)), 1, MaxPixelSize);
        TTF_Font* font = _fonts.Font(size, run.style);
        if (font == nullptr)
            continue;
        std::string_view rest = run.text;
        while (true)
        {
            const std::size_t newline = rest.find('\n');
            for (std::string_view word : Words(rest.substr(0, newline), layout.wrapWidth > 0))
            {
                if (word.empty())
                    continue;
                int width = 0, height = 0;
                TTF_SizeUTF8(font, std::string(word).c_str(), &width, &height);
                // With a wrap width of 100 and 70 already used, a word of 30 still fits and one of
                // 40 opens a new line. The test for a non-empty line lets a word wider than the
                // limit stand alone instead of leaving a blank line before it.
                if (layout.wrapWidth > 0 && lines.back().width > 0 &&
                    lines.back().width + width > layout.wrapWidth)
                {
                    lines.emplace_back();
                    fitFont(lines.back(), baseFont);
                }
                fitFont(lines.back(), font);
                pieces.push_back(
                    {font, std::string(word), ToSdl(run.color), lines.back().width, lines.size() - 1});
                lines.back().width += width;
            }
            if (newline == std::string_view::npos)
                break;
            rest.remove_prefix(newline + 1);
            lines.emplace_back();
            fitFont(lines.back(), baseFont);
        }
    }

    int width = 0, height = 0;
    for (Line& line : lines)
    {
        line.top = height;
        height += line.height;
        width = std::max(width, line.width);
    }
    if (width == 0 || height == 0)
        return;
    // Text from players (names in rich labels) can be long or ask for huge sizes; what lies past
    // these bounds is cut off instead of making an image of any size.
    width = std::min(width, MaxImageSide);
    height = std::min(height, MaxImageSide);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (target == nullptr)
        return;
    SDL_FillRect(target, nullptr, 0);
    for (const Piece& piece : pieces)
    {
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), piece.color);
        _fonts.CountRasterisation();
        if (glyphs == nullptr)
            continue;
        const Line& line = lines[piece.line];
        // An image 200 wide and a line of 150 leave 50: centred text starts at 25, right-aligned
        // text at 50.
        const int slack = width - line.width;
        const int offset = layout.alignment == TextAlignment::Left     ? 0
                           : layout.alignment == TextAlignment::Center ? slack / 2
                                                                       : slack;
        // Shares one baseline among fonts of different size: with a line ascent of 27, a piece
        // whose font has an ascent of 19 is drawn 8 pixels lower.
        SDL_Rect at{offset + piece.x, line.top + line.ascent - TTF_FontAscent(piece.font), glyphs->w,
                    glyphs->h};
        // Pieces do not overlap, so copying keeps the glyphs' own alpha instead of darkening their edges.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(glyphs, nullptr, target, &at);
        SDL_FreeSurface(glyphs);
    }
    // Copied row by row, because a surface's pitch may be larger than width * 4 while the sprite
    // gets tightly packed rows.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        std::copy_n(
            static_cast<const std::uint8_t*>(target->pixels) + static_cast<std::size_t>(y) * target->pitch,
            static_cast<std::size_t>(width) * 4, pixels.data() + static_cast<std::size_t>(y) * width * 4);
    SDL_FreeSurface(target);
    image = std::make_unique<Sprite>("Text", width, height, std::move(pixels));
}

} // namespace Runtime
