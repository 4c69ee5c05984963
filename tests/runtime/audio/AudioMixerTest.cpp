/*
 * Checks how decibel values become gain and how groups pass their gain on to children, then how
 * the mixer finds groups and exposed parameters by name. A mixer starts with a "Master" group, and
 * groups added without a parent hang below it.
 */
#include "runtime/audio/AudioMixer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Runtime
{
namespace
{

TEST(MixerGroup, DecibelsBecomeGainAndMinusEightyIsSilence)
{
    // Gain is 10^(dB / 20), so -20 gives 0.1. At -80 and below, and for NaN, it is exactly 0; 100
    // dB is capped at 10.
    const struct
    {
        float db;
        float gain;
    } cases[] = {{0, 1},   {-6, 0.5012f}, {-20, 0.1f}, {6, 1.9953f}, {-79.9f, 0.0001012f},
                 {-80, 0}, {-200, 0},     {NAN, 0},    {100, 10}};
    for (const auto& c : cases)
    {
        MixerGroup group("Effects", nullptr);
        group.VolumeDb(c.db);
        // The tolerance scales with the expected gain, because a fixed 1e-3 would accept silence
        // at -79.9 dB.
        EXPECT_NEAR(group.Gain(), c.gain, 1e-3f * c.gain + 1e-7f) << c.db << " dB";
    }
}

TEST(AudioMixer, ExposedParametersSetTheirGroupAndChildrenFollow)
{
    AudioMixer mixer("SoundEffects");
    MixerGroup& effects = mixer.AddGroup("Effects");
    MixerGroup& clicks = mixer.AddGroup("Clicks", "Effects");
    mixer.ExposeVolume("MasterVolume", "Master");

    EXPECT_TRUE(mixer.SetFloat("MasterVolume", -80));
    float db = 0;
    EXPECT_TRUE(mixer.GetFloat("MasterVolume", db));
    EXPECT_EQ(db, -80);
    EXPECT_EQ(clicks.Gain(), 0.0f) << "a silent parent silences its children";

    // Master has to return to 0 dB first, as its zero gain would hide the effect of the -6 dB set
    // on the parent of Clicks.
    mixer.SetFloat("MasterVolume", 0);
    effects.VolumeDb(-6);
    EXPECT_NEAR(clicks.Gain(), 0.501f, 1e-3f);

    EXPECT_FALSE(mixer.SetFloat("NoSuchParameter", 0));
    EXPECT_FALSE(mixer.GetFloat("NoSuchParameter", db));
    EXPECT_THROW(mixer.ExposeVolume("X", "NoSuchGroup"), std::invalid_argument);
    EXPECT_THROW(mixer.AddGroup("Effects"), std::invalid_argument);
    EXPECT_THROW(mixer.AddGroup("Orphan", "NoSuchGroup"), std::invalid_argument);
}

TEST(AudioMixer, MatchingGroupsComeInTheOrderTheyWereAdded)
{
    AudioMixer mixer("Mixer");
    mixer.AddGroup("MasterEffects");
    mixer.AddGroup("Music");
    // "Master" also matches the longer name "MasterEffects", so callers that take the first result
    // rely on the order of adding.
    const std::vector<MixerGroup*> found = mixer.FindMatchingGroups("Master");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->Name(), "Master");
    EXPECT_EQ(found[1]->Name(), "MasterEffects");
    EXPECT_TRUE(mixer.FindMatchingGroups("Voice").empty());
}

} // namespace
} // namespace Runtime
