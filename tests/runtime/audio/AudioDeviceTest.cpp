/*
 * Opens the audio device in headless mode and with an unusable driver, and inspects the raw
 * samples of the synthesized clips. Playback goes through SDL_mixer's dummy driver in both device
 * tests, so no sound card is needed.
 */
#include "runtime/audio/AudioDevice.h"

#include "runtime/audio/ClipSynthesizer.h"
#include "runtime/log/LogCapture.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace Runtime
{
namespace
{

TEST(AudioDevice, HeadlessPlaysIntoTheDummyDriver)
{
    AudioDevice device(true);
    ASSERT_TRUE(device.IsOpen());
    const AudioClipPtr clip = ClipSynthesizer::Select();
    // Channel -1 asks SDL_mixer for the first free channel and 0 means no repeats; a negative
    // result means that nothing was played.
    const int channel = Mix_PlayChannel(-1, clip->Chunk(), 0);
    ASSERT_GE(channel, 0) << Mix_GetError();
    EXPECT_TRUE(Mix_Playing(channel));
}

TEST(AudioDevice, WithoutAUsableDeviceItWarnsOnceAndPlaysSilently)
{
    // A driver name SDL does not know makes opening fail on any machine. The variable is cleared
    // again below so that later tests in the process do not inherit it.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-sound-card", 1);
    LogCapture log;
    {
        // The inner scope closes the device before the warnings are counted, so a second one
        // logged on closing would be noticed too.
        AudioDevice device(false);
        EXPECT_TRUE(device.IsOpen()) << "the dummy driver stands in";
        EXPECT_GE(Mix_PlayChannel(-1, ClipSynthesizer::Place()->Chunk(), 0), 0);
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
        // SDL_mixer exposes the clip as bytes, so alen is divided by the sample size to count
        // 16-bit samples. The check for more than 1000 of them also makes samples[count - 1]
        // valid.
        const auto* samples = reinterpret_cast<const std::int16_t*>(c.clip->Chunk()->abuf);
        const std::size_t count = c.clip->Chunk()->alen / sizeof(std::int16_t);
        ASSERT_GT(count, 1000u) << c.clip->Name();
        EXPECT_LT(c.clip->LengthSeconds(), c.maxSeconds) << c.clip->Name();
        EXPECT_LT(std::abs(samples[0]), 500) << c.clip->Name() << " clicks at its start";
        EXPECT_LT(std::abs(samples[count - 1]), 500) << c.clip->Name() << " clicks at its end";
        int loudest = 0;
        for (std::size_t i = 0; i < count; ++i)
            loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
        EXPECT_GT(loudest, 3000) << c.clip->Name() << " is too quiet";
    }
    EXPECT_EQ(ClipSynthesizer::Music()->Name(), "Music");
}

} // namespace
} // namespace Runtime
