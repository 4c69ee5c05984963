/*
 * Checks how TextImage turns text and a TextLayout into a sprite, and how FontLibrary supplies the
 * font. Each test creates its own FontLibrary, so rasterisation counts and font paths start
 * afresh. Update reports whether it redrew, and the tests then read the image, its size or its
 * pixels.
 */
#include "runtime/ui/text/TextImage.h"

#include "runtime/log/LogCapture.h"

#include <gtest/gtest.h>

namespace Runtime
{
namespace
{

// Scans one row from the left and returns the first column with any alpha, or -1 when the row is
// fully transparent.
int CoveredColumns(const Sprite& _image, int _row)
{
    int first = -1;
    for (int x = 0; x < _image.Width(); ++x)
        if (_image.AlphaAt(x, _row) > 0)
        {
            first = x;
            break;
        }
    return first;
}

TEST(TextImage, RasterisesOnlyWhenTextLayoutOrFontChange)
{
    FontLibrary fonts;
    TextImage image;
    const TextLayout layout{.pixelSize = 20};
    ASSERT_TRUE(image.Update(fonts, "Hello", layout));
    ASSERT_NE(image.Image(), nullptr);
    // The counter is kept so that the repeated Update below can be shown to rasterise nothing, not
    // merely to return false.
    const std::uint64_t afterFirst = fonts.Rasterisations();
    EXPECT_GT(afterFirst, 0u);

    EXPECT_FALSE(image.Update(fonts, "Hello", layout));
    EXPECT_EQ(fonts.Rasterisations(), afterFirst);

    EXPECT_TRUE(image.Update(fonts, "Hello!", layout));
    EXPECT_TRUE(image.Update(fonts, "Hello!", TextLayout{.pixelSize = 30}));
    const int bigger = image.Height();
    EXPECT_GT(bigger, 20);

    // Text and layout stay the same across this change, so a redraw can come only from the new
    // font path.
    fonts.FontPath("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    EXPECT_TRUE(image.Update(fonts, "Hello!", TextLayout{.pixelSize = 30}));
}

TEST(TextImage, EmptyTextHasNoImage)
{
    FontLibrary fonts;
    TextImage image;
    image.Update(fonts, "", {});
    EXPECT_EQ(image.Image(), nullptr);
    EXPECT_EQ(image.Width(), 0);
}

TEST(TextImage, LinesAlignAndWrap)
{
    FontLibrary fonts;
    TextImage image;
    image.Update(fonts, "WWWWWWWW\nW", TextLayout{.pixelSize = 20, .alignment = TextAlignment::Right});
    const int lineHeight = image.Height() / 2;
    // Aims at the middle of the second line, where the single W has ink: an image 48 high gives a
    // line height of 24 and row 36.
    const int secondLineRow = lineHeight + lineHeight / 2;
    EXPECT_GT(CoveredColumns(*image.Image(), secondLineRow), image.Width() / 2) << "short line sits right";

    image.Update(fonts, "WWWWWWWW\nW", TextLayout{.pixelSize = 20, .alignment = TextAlignment::Left});
    EXPECT_LT(CoveredColumns(*image.Image(), secondLineRow), 4);

    image.Update(fonts, "one two three four", TextLayout{.pixelSize = 20});
    const int oneLine = image.Height();
    // With the limit at 60 the four words must take at least three lines. The width check allows
    // 80, some slack over the wrap width.
    image.Update(fonts, "one two three four", TextLayout{.pixelSize = 20, .wrapWidth = 60});
    EXPECT_GE(image.Height(), oneLine * 3);
    EXPECT_LE(image.Width(), 80);
}

TEST(TextImage, RichBoldIsWiderThanPlain)
{
    FontLibrary fonts;
    TextImage bold, plain;
    // Both layouts are rich so that the tags are consumed; drawn as text, they would widen the
    // image and hide the effect of the bold style.
    bold.Update(fonts, "<b>Bold words</b>", TextLayout{.pixelSize = 20, .rich = true});
    plain.Update(fonts, "Bold words", TextLayout{.pixelSize = 20, .rich = true});
    EXPECT_GT(bold.Width(), plain.Width());
}

TEST(TextImage, HugeSizesAndLongTextStayBounded)
{
    FontLibrary fonts;
    TextImage image;
    // 100000% is a factor of 1000, which would ask for 20 * 1000 = 20000 pixels.
    image.Update(fonts, "<size=100000%>W</size>", TextLayout{.pixelSize = 20, .rich = true});
    ASSERT_NE(image.Image(), nullptr);
    EXPECT_LE(image.Height(), TextImage::MaxImageSide);
    // No wrap width is set, so the 5000 letters stay on one line and the width must stop exactly
    // at the limit.
    image.Update(fonts, std::string(5000, 'W'), TextLayout{.pixelSize = 20});
    EXPECT_EQ(image.Width(), TextImage::MaxImageSide);
}

TEST(FontLibrary, AMissingFontFileFallsBackToTheDefaultFont)
{
    FontLibrary fonts;
    // The capture has to exist before the path is set, since the warning is expected from that
    // call.
    LogCapture log;
    fonts.FontPath("/no/such/font.ttf");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "FontPath")) << "the warning names the setting";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    // The requested path is still reported as the setting; only LoadedPath shows the fallback.
    EXPECT_EQ(fonts.FontPath(), "/no/such/font.ttf");
    EXPECT_EQ(fonts.LoadedPath(), FontLibrary::DefaultFontPath);
    TextImage image;
    image.Update(fonts, "still drawn", {});
    EXPECT_NE(image.Image(), nullptr);
}

} // namespace
} // namespace Runtime
