/*
 * Tests the mixer by its result: SDL writes the output to a file, and each sample in it is
 * compared with the sum calculated here. A quiet loop plays throughout and a loud one-shot is laid
 * over it, with pauses so that the loop is heard alone before and after. The second test covers
 * calls made while no output is open.
 */
#include "runtime/audio/MixingChannels.h"

#include "runtime/audio/AudioDevice.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Runtime
{
namespace
{

using namespace std::chrono_literals;

// Polls every 2 ms for at most five seconds, so that a sound that never ends fails the test
// instead of hanging it. The condition is asked once more at the end, and that answer is returned.
bool WaitUntil(const auto& _done)
{
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!_done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    return _done();
}

// What the output carries, as SDL's disk driver writes it to a file: a looping clip at half gain
// (left a ramp, right its negative) and, over it, a one-shot of a loud constant that clips.
TEST(MixingChannels, TheOutputIsTheClampedSumOfThePlayingChannelsAtTheirGains)
{
    constexpr int LoopFrames = 300, ShotFrames = 3000, Shot = 30000;
    std::vector<std::int16_t> ramp;
    for (int frame = 0; frame < LoopFrames; ++frame)
    {
        // Runs from -15000 to 14900 in steps of 100. These values are even, so halving them for
        // the gain of 0.5 leaves no rounding to argue about, and the first is not zero, which lets
        // the start be found in the file.
        ramp.push_back(static_cast<std::int16_t>(frame * 100 - 15000));
        ramp.push_back(static_cast<std::int16_t>(15000 - frame * 100));
    }
    const auto loop = std::make_shared<const AudioClip>("Ramp", ramp);
    const auto shot = std::make_shared<const AudioClip>(
        "Shot", std::vector<std::int16_t>(ShotFrames * AudioDevice::Channels, Shot));

    const auto file = std::filesystem::temp_directory_path() /
                      ("tessik-mixing-test-" + std::to_string(::getpid()) + ".raw");
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        // Not headless, so that the driver named in the environment is used. The block closes the
        // device before the file is read.
        AudioDevice device(false);
        ASSERT_TRUE(device.IsOpen());
        const int looping = MixingChannels::Play(loop, true, 0.5f);
        ASSERT_GE(looping, 0);
        // Gives the loop time to be written alone, so that the first sound in the file is the
        // loop's first sample.
        std::this_thread::sleep_for(50ms);
        const int once = MixingChannels::Play(shot, false);
        ASSERT_GE(once, 0);
        EXPECT_NE(once, looping);
        EXPECT_EQ(MixingChannels::PlayingClip(once), shot.get());
        EXPECT_TRUE(WaitUntil([&] { return !MixingChannels::Playing(once); })) << "a one-shot ends";
        EXPECT_EQ(MixingChannels::PlayingClip(once), nullptr);
        EXPECT_TRUE(MixingChannels::Playing(looping));
        std::this_thread::sleep_for(50ms);
    }
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> output(std::filesystem::file_size(file) / sizeof(std::int16_t));
    in.read(reinterpret_cast<char*>(output.data()),
            static_cast<std::streamsize>(output.size() * sizeof(std::int16_t)));
    std::filesystem::remove(file);

    // The file may open with silence from before the loop began. The first non-zero sample is the
    // ramp's -7500, and the check on its position confirms that it belongs to the left channel.
    const auto start = std::find_if(output.begin(), output.end(), [](std::int16_t _s) { return _s != 0; });
    ASSERT_NE(start, output.end()) << "nothing was heard";
    ASSERT_EQ((start - output.begin()) % AudioDevice::Channels, 0);
    std::size_t wrong = 0, withShot = 0, shotRuns = 0;
    bool inShot = false;
    for (auto sample = start; sample != output.end(); ++sample)
    {
        const auto offset = static_cast<std::size_t>(sample - start);
        const int alone = ramp[offset % ramp.size()] / 2;
        // With the shot, -7500 becomes 22500, while 7450 would become 37450 and is cut to 32767.
        // The loop alone never exceeds 7500, so the two cases cannot be mistaken for each other.
        const bool shotHeard = *sample == std::min(alone + Shot, 32767);
        wrong += *sample != alone && !shotHeard ? 1 : 0;
        withShot += shotHeard ? 1 : 0;
        // Counts the changes from not heard to heard; a one-shot that was interrupted or repeated
        // would give more than one.
        shotRuns += shotHeard && !inShot ? 1 : 0;
        inShot = shotHeard;
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(withShot, static_cast<std::size_t>(ShotFrames * AudioDevice::Channels));
    EXPECT_EQ(shotRuns, 1u) << "the one-shot plays once, whole";
    EXPECT_GT(output.end() - start, static_cast<std::ptrdiff_t>(ShotFrames * AudioDevice::Channels))
        << "the loop played on past the one-shot";
}

TEST(MixingChannels, WithoutAnOutputNothingPlays)
{
    EXPECT_FALSE(MixingChannels::IsOpen());
    // A refused sound is reported as -1, and asking about channel 0 must still be allowed when
    // nothing is open.
    EXPECT_EQ(MixingChannels::Play(std::make_shared<const AudioClip>("Tick", std::vector<std::int16_t>(2, 1)),
                                   false),
              -1);
    EXPECT_FALSE(MixingChannels::Playing(0));
}

} // namespace
} // namespace Runtime
