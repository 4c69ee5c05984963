/*
 * Checks the text form of a GUID and how a game mode keeps its GUID and its stored id text in
 * step. Loading parses the text into the GUID and saving brings the text up to date, and the tests
 * call these two hooks directly.
 */
#include "core/Engine/GameState/GameMode.h"

#include <gtest/gtest.h>

namespace Quorvel::Core::Engine
{
namespace
{

using CoreSystem::Guid;

TEST(GuidTest, TextFormRoundTripsAndRejectsOtherForms)
{
    Guid guid = Guid::NewGuid();
    std::string text = guid.ToString();
    ASSERT_EQ(text.size(), 36u);
    // The groups have 8, 4, 4, 4 and 12 digits, so index 14 (8 + 1 + 4 + 1) is the first digit of
    // the third group, which holds the version.
    EXPECT_EQ(text[14], '4') << "version 4";
    EXPECT_EQ(Guid::Parse(text), guid);
    // Upper-case digits are accepted, but the output is lower case.
    EXPECT_EQ(Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E")->ToString(),
              "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_NE(Guid::NewGuid(), guid);
    // Besides the empty text, these are one digit short, have a hyphen moved by one place, contain
    // a non-hex digit, or are wrapped in braces.
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5bd-9cb-469f-a165-70867728950e",
                            "0f8fad5b-d9cb-469f-a165-70867728950g", "{0f8fad5b-d9cb-469f-a165-70867728950e}"})
        EXPECT_FALSE(Guid::Parse(bad).has_value()) << bad;
}

TEST(GameModeTest, SavingGivesAnEmptyIdANewGuidAndLoadingParsesIt)
{
    GameMode mode;
    mode.friendlyName = "Local";
    EXPECT_FALSE(mode.Id().IsEmpty()) << "a built asset already has a GUID";
    EXPECT_EQ(mode.Name(), "Local");

    Guid built = mode.Id();
    mode.OnBeforeSerialize();
    EXPECT_NE(mode.Id(), built) << "an empty id gets a new GUID before saving";
    EXPECT_EQ(mode.id, mode.Id().ToString());

    GameMode loaded;
    loaded.id = mode.id;
    loaded.OnAfterDeserialize();
    EXPECT_EQ(loaded.Id(), mode.Id());
    // Saving right after loading must not draw a new GUID, or the asset would change identity with
    // each save.
    loaded.OnBeforeSerialize();
    EXPECT_EQ(loaded.id, mode.id) << "a stored id is kept";
}

TEST(GameModeTest, LoadingAnInvalidIdKeepsTheCurrentGuid)
{
    GameMode mode;
    Guid current = mode.Id();
    mode.id = "not a guid";
    mode.OnAfterDeserialize();
    EXPECT_EQ(mode.Id(), current);
    mode.OnBeforeSerialize();
    EXPECT_EQ(mode.id, current.ToString()) << "saving repairs the stored text";

    mode.id = "00000000-0000-0000-0000-000000000000";
    mode.OnAfterDeserialize();
    EXPECT_TRUE(mode.Id().IsEmpty());
    mode.OnBeforeSerialize();
    EXPECT_EQ(mode.id, "00000000-0000-0000-0000-000000000000") << "the zero GUID is not written over";
}

} // namespace
} // namespace Quorvel::Core::Engine
