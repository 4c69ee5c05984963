/*
 * Runs a table of markup strings through RichText::Parse and compares the resulting runs with the
 * expected text, style, colour and size scale. Malformed, unknown or unopened tags must come back
 * as literal text, and empty markup must give no runs.
 */
#include "runtime/ui/text/RichText.h"

#include <gtest/gtest.h>

namespace Runtime
{
namespace
{

struct Case
{
    const char* markup;
    std::vector<TextRun> runs;
};

TEST(RichText, ParsesTheKnownTagsAndLeavesEverythingElseAsText)
{
    const Color red{1, 0, 0, 1};
    // Absolute sizes are divided by the label's size, so 12 on a 24-pixel label gives 0.5, the
    // same as 50%. The alpha byte 80 is hexadecimal, hence 128 / 255.
    const Case cases[] = {
        {"plain", {{"plain"}}},
        {"<b>Hi</b> there", {{"Hi", FontStyle::Bold}, {" there"}}},
        {"<b><i>x</i></b>", {{"x", FontStyle::BoldItalic}}},
        {"<color=#FF0000>R</color>G", {{"R", FontStyle::Normal, red}, {"G"}}},
        {"<color=red>R</color>", {{"R", FontStyle::Normal, red}}},
        {"<color=#FF000080>R</color>", {{"R", FontStyle::Normal, {1, 0, 0, 128 / 255.0f}}}},
        {"<size=50%>s</size>", {{"s", FontStyle::Normal, Color::White(), 0.5f}}},
        {"<size=12>s</size>", {{"s", FontStyle::Normal, Color::White(), 0.5f}}}, // against a 24-pixel label
        {"a < b > c", {{"a "}, {"< b > c"}}},
        {"<unknown>x", {{"<unknown>x"}}},
        {"</b>x", {{"</b>x"}}},
        {"<color=#GG0000>x", {{"<color=#GG0000>x"}}},
        {"<size=-3>x", {{"<size=-3>x"}}},
        {"", {}},
    };
    for (const Case& c : cases)
    {
        std::vector<TextRun> runs;
        RichText::Parse(c.markup, 24.0f, runs);
        // Must abort on a mismatch, because the loop below indexes both vectors with the same i.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
        for (std::size_t i = 0; i < runs.size(); ++i)
        {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.markup;
            EXPECT_EQ(runs[i].style, c.runs[i].style) << c.markup;
            EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 0.01) << c.markup;
            EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 0.01) << c.markup;
            EXPECT_FLOAT_EQ(runs[i].sizeScale, c.runs[i].sizeScale) << c.markup;
        }
    }
}

} // namespace
} // namespace Runtime
