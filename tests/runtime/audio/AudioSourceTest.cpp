/*
 * Plays clips through an audio source and looks at the mixing channels to see what really sounds
 * and how loud. A source has one clip of its own, governed by Play and Stop, beside any number of
 * one-shots that run on independently. Volume, mute and the mixer group together give the
 * channel's gain. The last test repeats the calls with no output open.
 */
#include "runtime/audio/AudioSource.h"

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/AudioMixer.h"
#include "runtime/audio/ClipSynthesizer.h"
#include "runtime/audio/MixingChannels.h"
#include "runtime/log/LogCapture.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"

#include <gtest/gtest.h>

namespace Runtime
{
namespace
{

class AudioSourceTest : public ::testing::Test
{
protected:
    // The channel a source's sound plays on: the one whose volume the source sets.
    static int ChannelPlaying(const AudioClipPtr& _clip)
    {
        // Compares clip addresses, not names, and returns the lowest matching channel, so a test
        // that wants one certain sound must play its clip once only. The result is -1 when no
        // channel plays it.
        for (int i = 0; i < MixingChannels::Count; ++i)
            if (MixingChannels::PlayingClip(i) == _clip.get())
                return i;
        return -1;
    }

    // The order of these members matters: the output opens before the source is created, and, as
    // members are destroyed in reverse, it closes only after the world and its source are gone.
    AudioDevice device{true};
    World world;
    SimulatedClock clock;
    FrameLoop loop{world, clock};
    AudioSource& source = world.CreateGameObject("Sound").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, OneShotsOverlapAndPlayDoesNotCutThem)
{
    const AudioClipPtr music = ClipSynthesizer::Music();
    source.Clip(music);
    source.Loop(true);
    source.Play();
    source.PlayOneShot(ClipSynthesizer::Select());
    source.PlayOneShot(ClipSynthesizer::Place());
    // IsPlaying speaks for the source's own clip only: after Stop it is false while both one-shots
    // still sound.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlayingOneShots(), 2);

    source.Play(); // restarts its own clip only
    EXPECT_EQ(source.PlayingOneShots(), 2);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayingOneShots(), 2);
    EXPECT_EQ(source.Clip()->Name(), "Music");
}

TEST_F(AudioSourceTest, MuteVolumeAndTheOutputGroupSetTheChannelVolume)
{
    AudioMixer mixer("SoundEffects");
    mixer.ExposeVolume("MasterVolume", "Master");
    source.OutputAudioMixerGroup(mixer.FindMatchingGroups("Master").front());
    const AudioClipPtr clip = ClipSynthesizer::Music();
    source.Clip(clip);
    source.Play();
    const int channel = ChannelPlaying(clip);
    ASSERT_GE(channel, 0);
    EXPECT_FLOAT_EQ(MixingChannels::Gain(channel), 1.0f);

    // A source's own setters reach the channel at once, with no frame in between, unlike a change
    // made on the mixer.
    source.Volume(0.5f);
    EXPECT_FLOAT_EQ(MixingChannels::Gain(channel), 0.5f);
    // A gain of -6.0206 dB is 10^(-6.0206 / 20) = 0.5, which multiplied by the source's 0.5 gives
    // the 0.25 expected below.
    mixer.SetFloat("MasterVolume", -6.0206f);
    loop.RunFrame(); // a group's change reaches playing sounds at the source's next update
    EXPECT_NEAR(MixingChannels::Gain(channel), 0.25f, 1e-4f);
    mixer.SetFloat("MasterVolume", -80);
    // Sets the same volume again to make the source work out its gain now, so the mixer's change
    // is seen without running a frame.
    source.Volume(0.5f);
    EXPECT_EQ(MixingChannels::Gain(channel), 0.0f) << "-80 dB is silence";
    mixer.SetFloat("MasterVolume", 0);
    source.Mute(true);
    EXPECT_EQ(MixingChannels::Gain(channel), 0.0f);
    EXPECT_TRUE(source.IsPlaying()) << "a muted source keeps playing";
}

TEST_F(AudioSourceTest, DestroyingTheSourceStopsItsSounds)
{
    const AudioClipPtr clip = ClipSynthesizer::Music();
    source.Clip(clip);
    source.Play();
    // The same clip now sounds twice, once as the source's own and once as a one-shot, so the -1
    // below proves that both have stopped.
    source.PlayOneShot(clip);
    world.DestroyImmediate(source.Owner());
    EXPECT_EQ(ChannelPlaying(clip), -1);
}

TEST(AudioSourceWithoutDevice, EveryCallIsASilentNoOpWithOneWarningUntilADeviceOpens)
{
    // Opened and closed again: the closed case, and a fresh start for the run's one warning.
    {
        AudioDevice closed{true};
    }
    LogCapture log;
    World world;
    SimulatedClock clock;
    FrameLoop loop{world, clock};
    AudioMixer mixer("SoundEffects");
    GameObject& object = world.CreateGameObject("Sound");
    // Inactive while the clip and the play-on-awake flag are set, so that switching the object on
    // is what tries to start the music.
    object.SetActive(false);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.Clip(ClipSynthesizer::Music());
    source.PlayOnAwake(true);
    object.SetActive(true);
    source.PlayOneShot(ClipSynthesizer::Select());
    source.Play();
    source.Volume(0.5f);
    source.Mute(true);
    source.OutputAudioMixerGroup(&mixer.Master());
    loop.Run(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayingOneShots(), 0);
    source.Stop();
    world.DestroyImmediate(object);
    // One warning for everything above, from the activation to the destruction, however many calls
    // wanted to make a sound.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "silent"));

    // Declared after the world and so destroyed before it: the second source is torn down when the
    // output has already closed.
    AudioDevice device{true};
    AudioSource& heard = world.CreateGameObject("Heard").AddComponent<AudioSource>();
    heard.PlayOneShot(ClipSynthesizer::Place());
    EXPECT_EQ(heard.PlayingOneShots(), 1);
}

} // namespace
} // namespace Runtime
