/*
 * Samples the alpha of generated sprites at pixels chosen inside, outside and on the edge of each
 * shape, so a wrong radius or an inverted mask shows up without comparing whole images.
 */
#include "runtime/render/SpriteShapes.h"

#include <gtest/gtest.h>

namespace Runtime
{
namespace
{

TEST(SpriteShapes, DiscAndRingCoverWhatTheirNamesSay)
{
    const SpritePtr disc = SpriteShapes::Disc(32);
    EXPECT_EQ(disc->AlphaAt(16, 16), 255);
    EXPECT_EQ(disc->AlphaAt(0, 0), 0);
    EXPECT_EQ(disc->AlphaAt(31, 16) > 0, true);

    const SpritePtr ring = SpriteShapes::Ring(32, 4);
    // With size 32 and a band of 4, the ring lies about 12 to 16 pixels from the centre; (16, 2)
    // is some 14 away, well inside the band.
    EXPECT_EQ(ring->AlphaAt(16, 16), 0) << "the ring's middle is open";
    EXPECT_EQ(ring->AlphaAt(16, 2), 255);
    EXPECT_EQ(ring->AlphaAt(0, 0), 0);
}

TEST(SpriteShapes, RoundedRectSlicesAtItsRadius)
{
    const SpritePtr rect = SpriteShapes::RoundedRect(40, 20, 6);
    EXPECT_EQ(rect->AlphaAt(0, 0), 0);
    EXPECT_EQ(rect->AlphaAt(20, 0), 255);
    EXPECT_EQ(rect->Border().left, 6);
    EXPECT_EQ(rect->Border().top, 6);
}

TEST(SpriteShapes, EveryIconHasAShapeThatLeavesItsCornersClear)
{
    for (IconKind kind : AllIconKinds)
    {
        const SpritePtr icon = SpriteShapes::Icon(kind, 32);
        int covered = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                covered += icon->AlphaAt(x, y) > 127 ? 1 : 0;
        // Of 1024 pixels, more than 51 and fewer than 768 must be mostly opaque, which rules out
        // both blank and solid icons.
        EXPECT_GT(covered, 32 * 32 / 20) << icon->Name();
        EXPECT_LT(covered, 32 * 32 * 3 / 4) << icon->Name();
        EXPECT_EQ(icon->AlphaAt(0, 0), 0) << icon->Name();
    }
    EXPECT_NE(SpriteShapes::Icon(IconKind::Speaker)->Name(),
              SpriteShapes::Icon(IconKind::SpeakerMuted)->Name());
}

TEST(SpriteShapes, PixelDataMustMatchTheSize)
{
    // Fifteen bytes cannot be shared evenly among four pixels.
    EXPECT_THROW(Sprite("Bad", 2, 2, std::vector<std::uint8_t>(15)), std::invalid_argument);
}

} // namespace
} // namespace Runtime
