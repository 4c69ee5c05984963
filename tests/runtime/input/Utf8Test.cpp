/*
 * Checks the cleaning of typed text and the stepping through it by whole code points. Positions
 * and lengths are byte offsets, while counts are code points, and the tests pin down where the two
 * differ.
 */
#include "runtime/input/Utf8.h"

#include <gtest/gtest.h>

namespace Runtime
{
namespace
{

TEST(Utf8, SanitisedKeepsValidPrintableCodePointsOfOneLine)
{
    struct Case
    {
        const char* name;
        std::string_view input;
        std::string_view kept;
    };
    // Rejected bytes vanish without a replacement character, and the good text on both sides
    // closes up.
    const Case cases[] = {
        {"ascii", "Room 1", "Room 1"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"line breaks, tabs and DEL", "a\nb\r\tc\x7F", "abc"},
        {"C1 control", "a\xC2\x85z", "az"},
        {"stray continuation", "a\x80z", "az"},
        {"overlong slash", "a\xC0\xAFz", "az"},
        {"surrogate", "a\xED\xA0\x80z", "az"},
        {"beyond U+10FFFF", "a\xF4\x90\x80\x80z", "az"},
        {"cut at the end", "ab\xE2\x82", "ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8::Sanitised(c.input), c.kept) << c.name;
}

TEST(Utf8, BoundariesStepWholeCodePoints)
{
    const std::string_view text = "a\xC3\xA9\xF0\x9F\x98\x80z"; // a é 😀 z
    // The code points start at bytes 0, 1, 3 and 7, and the text is 8 bytes long. Next stays at 8,
    // Previous stays at 0, and a prefix longer than the text is cut to its length.
    EXPECT_EQ(Utf8::CodePointCount(text), 4u);
    EXPECT_EQ(Utf8::Next(text, 0), 1u);
    EXPECT_EQ(Utf8::Next(text, 1), 3u);
    EXPECT_EQ(Utf8::Next(text, 3), 7u);
    EXPECT_EQ(Utf8::Next(text, 8), 8u);
    EXPECT_EQ(Utf8::Previous(text, 7), 3u);
    EXPECT_EQ(Utf8::Previous(text, 3), 1u);
    EXPECT_EQ(Utf8::Previous(text, 0), 0u);
    EXPECT_EQ(Utf8::PrefixBytes(text, 3), 7u);
    EXPECT_EQ(Utf8::PrefixBytes(text, 10), 8u);
}

} // namespace
} // namespace Runtime
