/*
 * Opens audio outputs with and without real hardware in mind and inspects the synthesized clips
 * sample by sample. The device tests cover who keeps the shared output open and what happens when
 * the requested driver cannot be used. The clip tests need no output at all: they read the 16-bit
 * samples directly, checking length, loudness and quiet ends, and compare the music with a slow,
 * direct calculation of the same notes.
 */
#include "runtime/audio/AudioDevice.h"

#include "runtime/audio/ClipSynthesizer.h"
#include "runtime/audio/MixingChannels.h"
#include "runtime/log/LogCapture.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

namespace Runtime
{
namespace
{

TEST(AudioDevice, HeadlessPlaysIntoTheDummyDriver)
{
    AudioDevice device(true);
    ASSERT_TRUE(device.IsOpen());
    const AudioClipPtr clip = ClipSynthesizer::Select();
    const int channel = MixingChannels::Play(clip, false);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(MixingChannels::Playing(channel));
}

TEST(AudioDevice, ASecondDeviceSharesTheOpenOutputUntilBothAreClosed)
{
    // Held by pointer so that the test can close this device at a chosen moment, after the inner
    // block has already closed the second one. Closing one of two must leave the output open;
    // closing the last must shut it.
    auto first = std::make_unique<AudioDevice>(true);
    {
        const AudioDevice second(true);
        EXPECT_TRUE(second.IsOpen());
    }
    EXPECT_TRUE(AudioDevice::IsOutputOpen()) << "the first device still plays";
    EXPECT_GE(MixingChannels::Play(ClipSynthesizer::Select(), false), 0);
    first.reset();
    EXPECT_FALSE(AudioDevice::IsOutputOpen());
}

TEST(AudioDevice, WithoutAUsableDeviceItWarnsOnceAndPlaysSilently)
{
    // SDL reads this variable when its audio starts, so it has to be set before the device is
    // built. The log capture must exist by then too, or the warning would be missed.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-sound-card", 1);
    LogCapture log;
    {
        AudioDevice device(false);
        EXPECT_TRUE(device.IsOpen()) << "the dummy driver stands in";
        EXPECT_GE(MixingChannels::Play(ClipSynthesizer::Place(), false), 0);
    }
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "runs silent"));
}

TEST(ClipSynthesizer, ClipsAreShortAndStartAndEndInSilence)
{
    const struct
    {
        AudioClipPtr clip;
        float maxSeconds;
    } cases[] = {{ClipSynthesizer::Select(), 0.3f},
                 {ClipSynthesizer::Move(), 0.3f},
                 {ClipSynthesizer::Place(), 0.3f},
                 {ClipSynthesizer::Music(), 30.0f}};
    for (const auto& c : cases)
    {
        const std::int16_t* samples = c.clip->Samples().data();
        const std::size_t count = c.clip->Samples().size();
        // An assertion that ends the test, because an empty clip would make the reads of the first
        // and last sample below go out of bounds.
        ASSERT_GT(count, 1000u) << c.clip->Name();
        EXPECT_LT(c.clip->LengthSeconds(), c.maxSeconds) << c.clip->Name();
        // Samples reach 32767, so 500 is about 1.5 percent of full scale: a jump too small to be
        // heard as a click.
        EXPECT_LT(std::abs(samples[0]), 500) << c.clip->Name() << " clicks at its start";
        EXPECT_LT(std::abs(samples[count - 1]), 500) << c.clip->Name() << " clicks at its end";
        int loudest = 0;
        for (std::size_t i = 0; i < count; ++i)
            loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
        EXPECT_GT(loudest, 3000) << c.clip->Name() << " is too quiet";
    }
    EXPECT_EQ(ClipSynthesizer::Music()->Name(), "Music");
}

// The music is rendered by recurrences for speed; it must still be its score: in each bar a held root
// an octave down and the chord arpeggiated in eighths, each note with Envelope's shape, and the
// four-bar phrase played twice.
TEST(ClipSynthesizer, TheMusicFollowsItsScore)
{
    constexpr double Rate = AudioDevice::Frequency, Eighth = 0.25, BarLength = 2.0;
    const double roots[4] = {261.63, 220.00, 174.61, 196.00};
    const bool minor[4] = {false, true, false, false};
    // Three factors: a rise over the first 4 ms, an exponential decay, and a fall to zero over the
    // last 10 ms. At 2 ms the first factor is 0.5; at the note's end the last one is 0, and the
    // clamp keeps it there.
    const auto envelope = [](double _t, double _length, double _decay) {
        return std::min(1.0, _t / 0.004) * std::exp(-_t * _decay) *
               std::clamp((_length - _t) / 0.01, 0.0, 1.0);
    };
    // The sine runs on the time since the music began, while the envelope runs on the time since
    // the note began. Starting each sine at its own note would shift the phase and fail the
    // comparison.
    const auto note = [&](double _frequency, double _start, double _t, double _length, double _decay)
    { return std::sin(2 * std::numbers::pi * _frequency * _t) * envelope(_t - _start, _length, _decay); };

    const AudioClipPtr music = ClipSynthesizer::Music();
    const std::int16_t* samples = music->Samples().data();
    const std::size_t frames = music->Samples().size() / AudioDevice::Channels;
    ASSERT_EQ(frames, static_cast<std::size_t>(8 * BarLength * Rate));
    double worst = 0;
    // Only the first half is calculated, which also keeps bar within the four entries of roots;
    // the second half is compared with the first. The stride of 97 frames keeps the test quick.
    for (std::size_t frame = 0; frame < frames / 2; frame += 97)
    {
        const double t = static_cast<double>(frame) / Rate;
        const int bar = static_cast<int>(t / BarLength);
        const int step = static_cast<int>(t / Eighth);
        const double third = roots[bar] * (minor[bar] ? 1.18921 : 1.25992);
        const double chord[4] = {roots[bar] * 2, third * 2, roots[bar] * 3, third * 2};
        // At t = 3.3 s, bar is 1 and step is 13, so the arpeggio plays chord[1], 220 * 1.18921 * 2
        // or about 523 Hz, begun at 3.25 s. Under it sounds 110 Hz, begun at 2 s.
        const double expected = 0.18 * note(chord[step % 4], step * Eighth, t, Eighth, 6.0) +
                                0.15 * note(roots[bar] * 0.5, bar * BarLength, t, BarLength, 0.6);
        worst = std::max(worst, std::fabs(samples[frame * AudioDevice::Channels] / 32767.0 - expected));
        EXPECT_EQ(samples[frame * AudioDevice::Channels], samples[frame * AudioDevice::Channels + 1]);
        EXPECT_EQ(samples[frame * AudioDevice::Channels],
                  samples[(frame + frames / 2) * AudioDevice::Channels])
            << "the phrase repeats";
    }
    // The largest error is judged once, after the loop; 2e-3 allows about 65 steps of the 16-bit
    // range.
    EXPECT_LT(worst, 2e-3) << "off the score";
}

} // namespace
} // namespace Runtime
